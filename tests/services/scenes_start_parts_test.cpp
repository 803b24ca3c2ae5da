// The small parts around the app start: the review prompt, the kept intro
// object with the menu music switch and quit, and the link controls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DatabaseManager.h"
#include "data/smallvalues/ManejadorDatos.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "services/scenes/ManejadorURL.h"
#include "services/scenes/ReviewScript.h"
#include "services/scenes/StartScript.h"
#include "services/scenes/UrlManager.h"
#include "services/scenes/introScript.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::GameObject;
using Urls = std::vector<std::string>;

class StartPartsTest : public tofflins::test::AppFixture {
protected:
    // The decision to ask is made in the frame run here, so the cat level must be set before
    // calling this. Each call adds another review object and another panel of the same name.
    ReviewScript* MakeReview() {
        auto* review = GameObject::Create("Review")->AddComponent<ReviewScript>();
        review->reviewPanel = GameObject::Create("ReviewPanel");
        review->reviewPanel->SetActive(false);
        review->btnCerrar = GameObject::Create("NotNow")->AddComponent<engine::ui::Button>();
        review->btnAceptar = GameObject::Create("Rate")->AddComponent<engine::ui::Button>();
        StepFrames(1);
        return review;
    }
    // True when a panel of that name is active, including one left by an earlier MakeReview(), so
    // a test has to close the panel before it checks for the next.
    static bool PanelShown() { return GameObject::Find("ReviewPanel") != nullptr; }
    static void ReachCatLevel(int level) {
        DatabaseManager::Instance().ActualizarGatoMaximo(level);
    }
};

// The stored threshold starts at 10: level 9 stays below it and level 10 meets it. Pressing the
// close button raises it to 20, so level 10 is no longer enough and level 20 asks again.
TEST_F(StartPartsTest, ReviewIsAskedOnceTheCatLevelReachesTenAndNotNowMovesItTenOn) {
    ReachCatLevel(9);
    EXPECT_FALSE(MakeReview()->needReview);
    EXPECT_FALSE(PanelShown());

    ReachCatLevel(10);
    ReviewScript* review = MakeReview();
    ASSERT_TRUE(review->needReview);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(logs().Contains("can i ask for review True"));

    review->btnCerrar->Press();
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(ManejadorDatos::Instance().obtenerContadorReview(), 20);
    EXPECT_FALSE(MakeReview()->needReview) << "level 10 no longer reaches 20";
    ReachCatLevel(20);
    EXPECT_TRUE(MakeReview()->needReview);
}

// Level 40 is the telling case. If rating only raised the threshold by ten, as declining does, 40
// would be past it and the prompt would return.
TEST_F(StartPartsTest, RatingOpensTheStorePageAndNeverAsksAgain) {
    engine::Settings::Override(ReviewScript::kStorePageSetting, "https://store.test/tofflins");
    ReachCatLevel(15);
    MakeReview()->btnAceptar->Press();
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(engine::Platform::OpenedUrls(), Urls{"https://store.test/tofflins"});
    ReachCatLevel(40);
    EXPECT_FALSE(MakeReview()->needReview);
}

TEST_F(StartPartsTest, TheFirstIntroIsKeptAcrossScenesAndALaterCopyRemovesItself) {
    auto* first = GameObject::Create("Intro")->AddComponent<introScript>();
    // Checked before any frame has run, so the instance has to be set as soon as the component is
    // added.
    EXPECT_EQ(introScript::Instance(), first);
    EXPECT_TRUE(first->fjoin);
    auto* copy = GameObject::Create("Intro2")->AddComponent<introScript>();
    // The copy's removal is complete after this frame, and its pointer must not be used from here
    // on.
    StepFrames(1);
    EXPECT_EQ(GameObject::Find("Intro2"), nullptr);
    (void)copy;
    EXPECT_EQ(introScript::Instance(), first);
    // Being in the kept scene is what lets the intro outlast a scene change; the test checks this
    // directly instead of loading another scene.
    EXPECT_EQ(first->gameObject()->scene(), engine::World::Current()->dontDestroyScene());

    // The intro is given no reference to this panel, so endAnimation() has to find it by name.
    GameObject::Create("LogoPanel");
    first->endAnimation();
    EXPECT_EQ(GameObject::Find("LogoPanel"), nullptr);
    EXPECT_FALSE(first->fjoin);

    first->closeApp();
    EXPECT_TRUE(app().quitRequested());
}

TEST_F(StartPartsTest, MusicSwitchMutesFirstAndTwoPressesLeaveTheMusicPlaying) {
    auto* intro = GameObject::Create("Intro")->AddComponent<introScript>();
    intro->ad = intro->gameObject()->AddComponent<engine::AudioSource>();
    // The menu script is handed no audio source either, so its switch has to reach the one set on
    // the intro.
    auto* menu = GameObject::Create("Start")->AddComponent<StartScript>();
    menu->musicControl();
    EXPECT_TRUE(intro->ad->mute);
    menu->musicControl();
    EXPECT_FALSE(intro->ad->mute);

    // Created active, so the first showMenu() hides it and the second brings it back.
    menu->panelMenu = GameObject::Create("Menu");
    menu->showMenu();
    EXPECT_FALSE(menu->panelMenu->activeSelf());
    menu->showMenu();
    EXPECT_TRUE(menu->panelMenu->activeSelf());
}

// Seven calls give seven addresses in the same order. Note that openPolicy2() opens the store
// page, as openStore() and openGamePlaystore() do; the policy comes from openPolicy() and from the
// separate UrlManager.
TEST_F(StartPartsTest, LinkControlsOpenTheirSettingsAddresses) {
    engine::Settings::Override("links.privacyPolicy", "https://x.test/privacy");
    engine::Settings::Override("links.storePage", "https://x.test/store");
    engine::Settings::Override("links.facebookPage", "https://x.test/fb");
    engine::Settings::Override("links.instagramPage", "https://x.test/ig");
    auto* links = GameObject::Create("Links")->AddComponent<ManejadorURL>();
    links->openPolicy();
    links->openPolicy2();
    links->openStore();
    links->openGamePlaystore();
    links->openfbpage();
    links->openIgpage();
    GameObject::Create("Policy")->AddComponent<UrlManager>()->abrirPrivacyPolicy();
    EXPECT_EQ(engine::Platform::OpenedUrls(),
              (Urls{"https://x.test/privacy", "https://x.test/store", "https://x.test/store",
                    "https://x.test/store", "https://x.test/fb", "https://x.test/ig",
                    "https://x.test/privacy"}));
}

TEST_F(StartPartsTest, AnUnsetOrUnsafeLinkOpensNothing) {
    engine::Settings::Override("links.facebookPage", "");
    // This address is set, but it has the file scheme where the other tests use https, and the
    // control opens nothing for it.
    engine::Settings::Override("links.instagramPage", "file:///etc/passwd");
    auto* links = GameObject::Create("Links")->AddComponent<ManejadorURL>();
    links->openfbpage();
    links->openIgpage();
    EXPECT_TRUE(engine::Platform::OpenedUrls().empty());
    EXPECT_TRUE(logs().ContainsSubstring("links.facebookPage is not set"));
}

}  // namespace
