// The placements: the weighted choice of an app, the choice of its picture,
// the spacing between shown placements, and the items they show and hide.

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/platform/Platform.h"
#include "framework/crosspromo/CrossPromoExample.h"
#include "framework/crosspromo/CrossPromoScaler.h"
#include "tests/framework/crosspromo_fixture.h"

namespace {

using engine::PlayerPrefs;
using tofflins::test::AppJson;
using tofflins::test::CrossPromoItem;
using tofflins::test::CrossPromoManager;
using tofflins::test::Json;
using tofflins::test::MediaJson;
using tofflins::test::RecordedRequest;
using tofflins::test::TestResponse;
using Direction = CrossPromoManager::AdDirection;

// Size names are matched exactly against the media entries of an app: a lower-case copy of this
// one is refused further down. Log lines call the same two sizes InterstitialPortrait and
// InterstitialLandscape.
constexpr const char* kPortrait = "INTERSTITIAL_PORTRAIT_1536x2048";
constexpr const char* kLandscape = "INTERSTITIAL_LANDSCAPE_2048x1536";

// Tests fill the media cache and the cached config first and create the manager after, so a
// placement can be asked for at once, without waiting for a download. Outcomes are then read from
// the return value, the log, the item objects and the saved impression time.
class CrossPromoPlacementTest : public tofflins::test::CrossPromoFixture {
protected:
    // The screen size is static state that outlives a test, so it is put back before the base
    // class takes the app down. Otherwise a test that turned the screen would decide the
    // orientation for the ones after it.
    void TearDown() override {
        engine::Screen::Reset();
        CrossPromoFixture::TearDown();
    }

    // An app whose pictures, of these sizes, are all in the media cache.
    Json ReadyApp(const std::string& id, int weight, std::vector<std::string> sizes) {
        std::vector<Json> media;
        for (const std::string& size : sizes) {
            // Naming the file after its size keeps the pictures of one app apart in the cache. The
            // bytes are a 6 by 3 image, and the fullscreen test looks for those two numbers to
            // prove that this file was loaded.
            std::string file = size + ".png";
            PutMedia(id, file, tofflins::test::PngBytes(6, 3));
            media.push_back(MediaJson(file, size));
        }
        return AppJson(id, weight, media);
    }
    // The config has to be cached before CreateManager, as the manager starts from it. The spacing
    // is in seconds, and 0 lets placements follow each other freely.
    CrossPromoManager* Launch(std::vector<Json> apps, int spacing = 0) {
        CacheConfig(Reply(std::move(apps), spacing), 60);
        CrossPromoManager* manager = CreateManager();
        // A fixed seed makes the draws the same on every run, so the tolerance in the weight test
        // can't fail by chance now and then.
        manager->SetRandom(std::make_shared<engine::RandomStream>(7));
        return manager;
    }
    // Looks at direct children only and returns the first that carries an item, or null. With two
    // placements under one parent it finds just one of them, so such a test has to walk the
    // children itself.
    static CrossPromoItem* ItemUnder(engine::Transform* parent) {
        for (engine::Transform* child : parent->children())
            if (auto* item = child->gameObject()->GetComponent<CrossPromoItem>()) return item;
        return nullptr;
    }
    static bool ImpressionRecorded() {
        // The key is written when a placement is shown, so its mere presence tells a real
        // impression from a refused one.
        return PlayerPrefs::HasKey(CrossPromoManager::PlayPrefsLastImpressionTimeKey);
    }
};

// The weights 3 and 1 add up to 4, so 4000 draws should give about 4000 * 3/4 = 3000 for A and
// 1000 for B. The standard deviation is near 27, which leaves the margin of 120 wide enough for
// chance but too narrow for wrong shares. Zero and negative weights must neither be drawn nor
// change the total.
TEST_F(CrossPromoPlacementTest, AppsAreDrawnByWeight) {
    CrossPromoManager* manager =
        Launch({ReadyApp("A", 3, {"ICON_128x128"}), ReadyApp("B", 1, {"ICON_128x128"}),
                ReadyApp("Never", 0, {"ICON_128x128"}), ReadyApp("Minus", -2, {"ICON_128x128"})});
    std::map<std::string, int> drawn;
    for (int i = 0; i < 4000; ++i) ++drawn[manager->ChooseAppForAd()->id];
    EXPECT_NEAR(drawn["A"], 3000, 120);
    EXPECT_NEAR(drawn["B"], 1000, 120);
    // The map gains an entry for each id drawn, so a size of two means that neither Never nor
    // Minus came up even once.
    EXPECT_EQ(drawn.size(), 2u);
}

// A has five times the weight of B, so twenty draws in a row giving B can't be luck: the installed
// app has to be left out before the weights are used.
TEST_F(CrossPromoPlacementTest, InstalledAppsAreNotAdvertised) {
    engine::Settings::Override("platform.installedApps", "com.A");
    CrossPromoManager* manager =
        Launch({ReadyApp("A", 5, {kPortrait}), ReadyApp("B", 1, {kPortrait})});
    for (int i = 0; i < 20; ++i) EXPECT_EQ(manager->ChooseAppForAd()->id, "B");
    EXPECT_TRUE(logs().Contains("[CrossPromo] app A won't be advertised as already installed"));

    // The setting changes while the manager is alive, and the next choice already follows it, so
    // the installed apps must be looked up when choosing and not kept from the launch. With both
    // apps installed there is nobody left to draw.
    engine::Settings::Override("platform.installedApps", "com.A,com.B");
    EXPECT_FALSE(manager->ShowFullscreen());
    EXPECT_TRUE(logs().Contains("[CrossPromo] no more apps to advertise"));
    EXPECT_FALSE(ImpressionRecorded());
}

// An empty list has a message of its own, which separates a config without apps from one whose
// apps are all installed.
TEST_F(CrossPromoPlacementTest, AnEmptyCrossSaleHasNothingToPromote) {
    CrossPromoManager* manager = Launch({});
    EXPECT_FALSE(manager->ShowFullscreen());
    EXPECT_TRUE(logs().Contains(
        "[CrossPromo] can't find any application to promote, crossSale list is empty"));
}

// The app has pictures for both orientations, so the screen's shape alone decides: 1080 by 1920 is
// taller than wide and must give the portrait template and picture, and 1920 by 1080 the landscape
// pair.
TEST_F(CrossPromoPlacementTest, FullscreenTakesTheTemplateAndPictureOfTheOrientation) {
    struct Case {
        int width, height;
        const char* clone;
        const char* picture;
        const char* sizeName;
    };
    const Case cases[] = {
        {1080, 1920, "FullscreenPortrait(Clone)", kPortrait, "InterstitialPortrait"},
        {1920, 1080, "FullscreenLandscape(Clone)", kLandscape, "InterstitialLandscape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clone);
        engine::Screen::SetSize(c.width, c.height);
        CrossPromoManager* manager = Launch({ReadyApp("A", 1, {kPortrait, kLandscape})});
        engine::GameObject* boot = engine::GameObject::Create("BootCanvas");

        // A parent passed in takes the item in place of the manager, which is why the item is
        // looked for under the boot canvas.
        ASSERT_TRUE(manager->ShowFullscreen(boot->transform()));
        CrossPromoItem* item = ItemUnder(boot->transform());
        ASSERT_TRUE(item);
        EXPECT_EQ(item->gameObject()->name, c.clone);
        EXPECT_TRUE(item->gameObject()->activeSelf());
        EXPECT_EQ(item->adMedia().imageSize, c.picture);
        auto sprite = item->promoImage->sprite;
        ASSERT_TRUE(sprite && sprite->texture);
        // Width 6 and height 3 are the dimensions given to the cached PNG, so the sprite really
        // holds the decoded file and not a picture that belongs to the template.
        EXPECT_EQ(sprite->texture->width(), 6);
        EXPECT_EQ(sprite->rect.height, 3);
        EXPECT_EQ(PlayerPrefs::GetString(CrossPromoManager::PlayPrefsLastImpressionTimeKey),
                  std::to_string(Now()));
        EXPECT_TRUE(logs().Contains(std::string("[CrossPromo] showing ad of size ") + c.sizeName +
                                    " for A"));
        // Each round needs a new manager and canvas. The frame lets the destruction take effect,
        // and deleting the key stops a time left by the first round from satisfying the check in
        // the second.
        engine::Object::Destroy(manager->gameObject());
        engine::Object::Destroy(boot);
        StepFrames(1);
        PlayerPrefs::DeleteKey(CrossPromoManager::PlayPrefsLastImpressionTimeKey);
    }
}

// Each of the three pictures breaks one condition: the first has the wrong case in its size name,
// the second is switched off, and the third has no file. The first two have files in the cache, so
// a missing file can't be what rules them out.
TEST_F(CrossPromoPlacementTest, PicturesMustMatchTheSizeNameExactlyAndBeEnabledAndReady) {
    PutMedia("A", "off.png");
    CrossPromoManager* manager = Launch(
        {AppJson("A", 1,
                 {MediaJson("lower.png", "interstitial_portrait_1536x2048"),
                  MediaJson("off.png", kPortrait, false), MediaJson("later.png", kPortrait)})});
    PutMedia("A", "lower.png");
    StepUntilIdle();  // later.png is not on the server: it stays missing

    EXPECT_FALSE(manager->ShowFullscreen());
    // Both messages are expected: one reports the picture that matches but has no file yet, the
    // other that nothing usable of this size remains.
    EXPECT_TRUE(
        logs().Contains("[CrossPromo] there are no images of size InterstitialPortrait for A"));
    EXPECT_TRUE(logs().Contains("[CrossPromo] image isn't ready yet: " +
                                CrossPromoManager::MediaFilePath("A", "later.png").string()));
    EXPECT_FALSE(ImpressionRecorded());
}

// The file opens with the PNG signature and goes on with junk. It exists, so it passes as ready,
// and the failure comes only when the texture is loaded.
TEST_F(CrossPromoPlacementTest, APictureThatCantBeDecodedIsNoImpression) {
    PutMedia("A", "broken.png", "\x89PNG\r\n\x1a\n not really");
    CrossPromoManager* manager = Launch({AppJson("A", 1, {MediaJson("broken.png", kPortrait)})});

    EXPECT_FALSE(manager->ShowFullscreen());
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error,
                                "[CrossPromo] failed to load texture from " +
                                    CrossPromoManager::MediaFilePath("A", "broken.png").string()));
    EXPECT_FALSE(ImpressionRecorded());
    // The failed call leaves an item under the manager, but an inactive one, so the player never
    // sees an empty frame.
    CrossPromoItem* item = ItemUnder(manager->transform());
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->gameObject()->activeSelf());
}

// Time runs from the last shown placement. At 100 seconds the 300 are not over, so the call is
// refused and also hides what is on screen.
TEST_F(CrossPromoPlacementTest, SpacingHoldsBackAPlacementAndHidesTheShowingItem) {
    CrossPromoManager* manager = Launch({ReadyApp("A", 1, {"RECTANGLE_800x800"})}, 300);
    ASSERT_TRUE(manager->ShowRectangle(Direction::None));
    CrossPromoItem* item = ItemUnder(manager->transform());
    ASSERT_TRUE(item && item->isShowing());

    AdvanceDate(engine::TimeSpan::FromSeconds(100));
    EXPECT_FALSE(manager->ShowRectangle(Direction::None));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning,
                                "[CrossPromo] too early to show new ad, seconds since last "
                                "impression: 100 (waiting: 300)"));
    EXPECT_FALSE(item->gameObject()->activeSelf());

    // 100 + 200 makes exactly 300, which is enough, so the limit itself counts as waited out. It
    // also shows that the refused call didn't restart the wait, or only 200 seconds would have
    // passed here.
    AdvanceDate(engine::TimeSpan::FromSeconds(200));
    EXPECT_TRUE(manager->ShowRectangle(Direction::None));
    EXPECT_EQ(ItemUnder(manager->transform()), item);  // reused
}

// No time passes between the two calls, so the second comes 0 seconds after the first impression
// and must still be let through.
TEST_F(CrossPromoPlacementTest, WithoutSpacingPlacementsShowBackToBack) {
    CrossPromoManager* manager = Launch({ReadyApp("A", 1, {"INLINE_RECTANGLE_600x500"})}, 0);
    EXPECT_TRUE(manager->ShowPopup(Direction::None));
    EXPECT_TRUE(manager->ShowPopup(Direction::None));
}

// An item shown with None has no entrance to undo and goes inactive within HideItem. One shown
// with Pop stays active while its Exit state plays and is switched off at the end, so code that
// hides an item can't count on it being gone at once.
TEST_F(CrossPromoPlacementTest, HidingPlaysTheExitOnlyForAnAnimatedEntrance) {
    CrossPromoManager* manager = Launch({ReadyApp("A", 1, {"RECTANGLE_800x800"})});
    ASSERT_TRUE(manager->ShowRectangle(Direction::None));
    CrossPromoItem* item = ItemUnder(manager->transform());
    item->HideItem();
    EXPECT_FALSE(item->gameObject()->activeSelf());
    EXPECT_FALSE(item->isShowing());

    ASSERT_TRUE(manager->ShowRectangle(Direction::Pop));
    // Half a second brings the animator into the Pop state, so that hiding starts from a finished
    // entrance.
    StepSeconds(0.5);
    auto* animator = item->GetComponent<engine::Animator>();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pop"));
    item->HideItem();
    // The animator changes state as frames are stepped, not inside HideItem, so Exit can be seen
    // only after a frame or two.
    StepFrames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Exit"));
    EXPECT_TRUE(item->gameObject()->activeSelf());  // playing its way out
    StepSeconds(0.5);
    EXPECT_FALSE(item->gameObject()->activeSelf());
    EXPECT_FALSE(item->isShowing());
}

// Banner and icon need an anchor object. Without one the exception is caught inside the manager,
// logged, and turned into a false result, so the caller doesn't have to catch anything.
TEST_F(CrossPromoPlacementTest, BannerAndIconTakeTheirAnchorsPlace) {
    CrossPromoManager* manager =
        Launch({ReadyApp("A", 1, {"LARGE_BANNER_640x200", "ICON_128x128"})});
    EXPECT_FALSE(manager->ShowBanner(Direction::None));
    EXPECT_TRUE(logs().Contains("[CrossPromo] Exception: bannerPositionTransform is not set"));

    engine::GameObject* anchor = engine::GameObject::Create("BannerAnchor");
    anchor->transform()->localPosition = {3, -4, 0};
    // The anchor is turned by 30 so that the rotation check below means something: the items take
    // over its position but stay upright at 0.
    anchor->transform()->localRotation = 30;
    manager->bannerPositionTransform = engine::Ref<engine::GameObject>(anchor);
    manager->iconPositionTransform = engine::Ref<engine::GameObject>(anchor);
    ASSERT_TRUE(manager->ShowBanner(Direction::Top));
    ASSERT_TRUE(manager->ShowIcon(Direction::Pop));
    for (engine::Transform* child : manager->transform()->children()) {
        EXPECT_EQ(child->position(), (engine::Vector3{3, -4, 0})) << child->gameObject()->name;
        EXPECT_EQ(child->rotation(), 0) << child->gameObject()->name;
        EXPECT_NE(child->gameObject()->GetComponent<CrossPromoItem>()->showDirection(),
                  Direction::None);
    }
    // Without this count the loop above would also pass with no children at all. It shows too that
    // the refused banner call left no extra item behind.
    EXPECT_EQ(manager->transform()->childCount(), 2);
}

TEST_F(CrossPromoPlacementTest, AMissingTemplateIsAnExceptionAndFalse) {
    CrossPromoManager* manager = Launch({ReadyApp("A", 1, {"RECTANGLE_800x800"})});
    // The name is replaced after the launch and still takes effect, so the template is looked up
    // when the placement is shown. The picture is in the cache, which leaves the template as the
    // one thing missing.
    manager->rectangleTemplate = "CrossPromo/Nowhere";
    EXPECT_FALSE(manager->ShowRectangle(Direction::None));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error,
                                "[CrossPromo] Exception: no item template \"CrossPromo/Nowhere\""));
}

// An empty click address falls back to the store page built from the app's id. An https address is
// opened unchanged, while the javascript and file addresses open nothing.
TEST_F(CrossPromoPlacementTest, ATapOpensTheClickAddressOrTheStorePage) {
    struct Case {
        std::string clickUrl;
        std::optional<std::string> opened;
    };
    const Case cases[] = {
        {"", "https://store.test/store/apps/details?id=com.A"},
        {"https://promo.test/click?app=A", "https://promo.test/click?app=A"},
        {"javascript:alert(1)", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clickUrl);
        Json app = ReadyApp("A", 1, {"ICON_128x128"});
        app["clickUrl"] = c.clickUrl;
        CrossPromoManager* manager = Launch({app});
        // Opened addresses are collected in static state, so they are cleared each round. The
        // comparison below then demands exactly one address and not just that the right one is
        // among them.
        engine::Platform::ClearOpenedUrls();
        auto* anchor = engine::GameObject::Create("Anchor");
        manager->iconPositionTransform = engine::Ref<engine::GameObject>(anchor);
        ASSERT_TRUE(manager->ShowIcon(Direction::None));

        ItemUnder(manager->transform())->GoToGame();
        auto opened = engine::Platform::OpenedUrls();
        if (c.opened) {
            EXPECT_EQ(opened, std::vector<std::string>{*c.opened});
            EXPECT_TRUE(logs().Contains("[CrossPromo] open url: " + *c.opened));
        } else {
            EXPECT_TRUE(opened.empty());
        }
        engine::Object::Destroy(manager->gameObject());
        engine::Object::Destroy(anchor);
        StepFrames(1);
    }
}

// Showing the popup succeeds whatever becomes of its report: a 200 logs the body, a 500 logs the
// status line, and an address that isn't http or https is turned down before any request, hence
// the count of 0.
TEST_F(CrossPromoPlacementTest, TheImpressionIsReportedAndItsOutcomeLogged) {
    server.Get("/seen", [](const RecordedRequest&) { return TestResponse{200, "counted"}; });
    server.Get("/down", [](const RecordedRequest&) { return TestResponse{500, "no"}; });
    struct Case {
        std::string url;
        size_t requests;
        std::string log;
    };
    const Case cases[] = {
        {server.Url("/seen"), 1, "Impression tracking Received: counted"},
        {server.Url("/down"), 1,
         "Impression tracking HTTP Error: HTTP/1.1 500 Internal Server Error"},
        {"ftp://tracker.test/seen", 0,
         "[CrossPromo] impression url isn't an http or https address: ftp://tracker.test/seen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The server is shared by the rounds, so earlier requests are dropped to make the count
        // below belong to this address alone.
        server.ClearRequests();
        Json app = ReadyApp("A", 1, {"INLINE_RECTANGLE_600x500"});
        app["impressionUrl"] = c.url;
        CrossPromoManager* manager = Launch({app});
        ASSERT_TRUE(manager->ShowPopup(Direction::None));
        // Hidden at once: the report still arrives.
        ItemUnder(manager->transform())->HideItem();
        ASSERT_TRUE(StepUntilIdle());

        EXPECT_EQ(server.RequestCount(), c.requests);
        EXPECT_TRUE(logs().Contains(c.log));
        engine::Object::Destroy(manager->gameObject());
        StepFrames(1);
    }
}

// The example is given no manager and still reaches the running one. Its true argument must arrive
// as the Pop direction.
TEST_F(CrossPromoPlacementTest, TheExampleCallsEachPlacement) {
    CrossPromoManager* manager = Launch({ReadyApp("A", 1, {"RECTANGLE_800x800", kPortrait})});
    auto* example =
        engine::GameObject::Create("Example")->AddComponent<QuorlinCrossPromo::CrossPromoExample>();
    example->ShowRectangle(true);
    CrossPromoItem* item = ItemUnder(manager->transform());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->showDirection(), Direction::Pop);
    example->ShowFullscreen();
    EXPECT_TRUE(logs().Contains("[CrossPromo] showing ad of size InterstitialPortrait for A"));
}

// Scale and position are multiplied by the same factor, here 1.875: 10 becomes 18.75 and 20
// becomes 37.5. Scaling the size alone would leave the object out of place in a layout that has
// grown. The work is done by the first frame after the component is added.
TEST_F(CrossPromoPlacementTest, TheScalerFitsTheReferenceWidthToTheLongerSide) {
    engine::GameObject* object = engine::GameObject::Create("Scaled");
    object->transform()->localPosition = {10, 20, 0};
    object->AddComponent<CrossPromoScaler>();
    StepFrames(1);
    EXPECT_EQ(object->transform()->localScale, (engine::Vector3{1.875f, 1.875f, 1.875f}));
    EXPECT_EQ(object->transform()->localPosition, (engine::Vector3{18.75f, 37.5f, 0}));
}

}  // namespace
