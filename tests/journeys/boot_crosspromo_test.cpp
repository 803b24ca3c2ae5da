// The full-screen cross-promotion at the boot: every third launch once the
// tutorial is finished, shown from a cached configuration and picture; the
// boot waits while it is on the screen and goes on half a second after it
// closes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/image/Image.h"
#include "engine/image/PngCodec.h"
#include "engine/io/Files.h"
#include "framework/crosspromo/CrossPromoManager.h"
#include "tests/journeys/boot_fixture.h"

namespace {

using tofflins::test::CCPA;
using tofflins::test::SplashScreenController;

using engine::PlayerPrefs;
using QuorlinCrossPromo::CrossPromoManager;

// Both tests that expect the promotion look it up by this exact object name, suffix included.
constexpr const char* kItem = "FullscreenPortrait(Clone)";

class BootCrossPromo : public tofflins::test::BootFixture {
protected:
    // A configuration fetched a minute ago promoting one app with a portrait
    // full-screen picture already in the media cache.
    static void CachePromotion() {
        using Json = nlohmann::ordered_json;
        // The file name here and the app's id below must match the folder and file written at the
        // end, or the entry has no cached picture to go with it.
        Json media = {{"filename", "full.png"},
                      {"imageSize", "INTERSTITIAL_PORTRAIT_1536x2048"},
                      {"enabled", true}};
        Json app = {{"id", "other"},
                    {"name", "Other"},
                    {"googleId", "com.other"},
                    {"media", Json::array({media})},
                    {"weight", 1},
                    {"impressionUrl", ""},
                    {"clickUrl", ""}};
        Json application = {{"id", "self"},
                            {"name", "Tofflins"},
                            {"googleId", "com.quorlin.tofflins"},
                            {"spacingLength", 0},
                            {"crossSale", Json::array({app})}};
        // The CDN address points at the local machine, so the picture has to come from the cache
        // folder and not from a download.
        Json reply = {{"data", {{"application", application}, {"cdnUrl", "http://127.0.0.1:9/"}}}};
        PlayerPrefs::SetString(CrossPromoManager::PlayPrefsJsonKey, reply.dump());
        auto now = engine::DateTime::UtcNow().ToUnixTimeSeconds();
        // The fetch time is stored as text, in whole Unix seconds.
        PlayerPrefs::SetString(CrossPromoManager::PlayPrefsTimeKey, std::to_string(now - 60));
        // Six by eight pixels keeps the 3:4 shape of the declared 1536x2048 (both 0.75) while
        // staying tiny to encode.
        engine::Image picture(6, 8);
        picture.Fill({90, 160, 220, 255});
        auto folder = CrossPromoManager::CacheFolder() / "other";
        engine::Files::CreateDirectories(folder);
        engine::Files::WriteAll(folder / "full.png", engine::PngCodec::Encode(picture).value());
    }

    // Everything is stored before Open(), so the boot finds the session count, the tutorial flag
    // and the promotion from its first frame.
    void Launch(int sessions, int tutorialFinished) {
        ReturningPlayer(sessions);
        PlayerPrefs::SetInt(SplashScreenController::kTutorialFinished, tutorialFinished);
        CachePromotion();
        Open();
    }
};

TEST_F(BootCrossPromo, TheThirdLaunchShowsItAndTheBootWaitsUntilItCloses) {
    Launch(3, 1);
    int closed = 0;
    SplashScreenController::OnStartLoading().Add([&closed] { ++closed; });
    ASSERT_TRUE(StepUntil([] { return Shown(kItem); }, 5));
    EXPECT_NEAR(SinceOpen(), 3.55, 0.15) << "a second after the age step";
    EXPECT_TRUE(PlayerPrefs::HasKey(CrossPromoManager::PlayPrefsLastImpressionTimeKey));

    StepSeconds(10);
    EXPECT_EQ(ActiveIndex(), content::scenes::kBootScene) << "the boot waits for the player";
    EXPECT_FLOAT_EQ(Bar(), 0.9f) << "the load's own progress, within the band up to 1";

    Tap("CloseButton");
    EXPECT_FALSE(Shown(kItem));
    double closedAt = SinceOpen();
    // Waits for the dress-up scene to exist, not for the boot to finish, so the delay measures
    // only the pause after closing.
    ASSERT_TRUE(StepUntil(
        [] { return engine::SceneManager::GetSceneByBuildIndex(content::scenes::kDressUpScene); },
        2));
    // Seen closed at the next 0.3 s poll, then half a second more, polled.
    double delay = SinceOpen() - closedAt;
    // Noticing the close takes up to 0.3 s and the pause 0.5 s, which gives 0.5 to 0.8 s; the
    // upper limit leaves 0.2 s more for the polled wait.
    EXPECT_GE(delay, 0.5);
    EXPECT_LE(delay, 1.0);
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(StepUntil(BootDone, 3));
    EXPECT_EQ(Sessions(), 4);
}

TEST_F(BootCrossPromo, OnlyEveryThirdLaunchAndOnlyOnceTheTutorialIsFinished) {
    struct Case {
        int sessions, tutorialFinished;
        bool shown;
    };
    // Sessions 4 and 5 are not multiples of three, 3 is but lacks the tutorial, and 6 meets both
    // conditions.
    for (Case c : {Case{4, 1, false}, Case{3, 0, false}, Case{5, 1, false}, Case{6, 1, true}}) {
        Launch(c.sessions, c.tutorialFinished);
        bool seen = false;
        ASSERT_TRUE(StepUntil(
            [&] {
                // The boot waits while the promotion is up, so it is closed from inside the
                // polling. One that appears in the wrong case then fails the check on `seen`
                // instead of running into the timeout.
                if (Shown(kItem)) {
                    seen = true;
                    Tap("CloseButton");
                }
                return BootDone();
            },
            8))
            << c.sessions;
        EXPECT_EQ(seen, c.shown) << "launch " << c.sessions << ", tutorial " << c.tutorialFinished;
        EXPECT_EQ(Sessions(), c.sessions + 1);
        Restart();
        ClosedCrossPromoService();
    }
}

TEST_F(BootCrossPromo, WithNothingToPromoteTheBootGoesStraightOn) {
    // The same session count and tutorial flag that show the promotion in the first test; only the
    // cached configuration and picture are left out.
    ReturningPlayer(3);
    PlayerPrefs::SetInt(SplashScreenController::kTutorialFinished, 1);
    Open();
    ASSERT_TRUE(StepUntil(BootDone, 6));
    EXPECT_EQ(Sessions(), 4);
    // Tells a boot that looked for a promotion and found none from one that never looked.
    EXPECT_TRUE(logs().ContainsSubstring("[CrossPromo] can't find any application to promote"));
}

}  // namespace
