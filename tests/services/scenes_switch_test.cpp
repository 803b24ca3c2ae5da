// Switching scenes behind the loading panel: its timings, the scene reports
// ("Loading_To"), the bubble game's restart after an ad, and what leaving the
// merge scene stores.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/services/scenes_fixture.h"

namespace {

using tofflins::test::RecordingBoard;
using tofflins::test::SceneReport;

class SceneSwitchTest : public tofflins::test::ScenesFixture {};

TEST_F(SceneSwitchTest, PanelAppearsForHalfASecondThenTheSceneLoadsAndHidesItOverHalfASecond) {
    Enter(SceneGameManager::kDressUpScene);
    // Lets the panel of the first start finish hiding, so that a panel seen later belongs to the
    // switch.
    StepSeconds(0.6);
    ASSERT_FALSE(PanelShown()) << "the first start hides the panel after 0.5 s";

    Switcher()->abrirMiniJuegoMerge();
    EXPECT_TRUE(PanelShown());
    // The panel is active within the call itself, but the animator needs a frame before it reports
    // its state.
    StepFrames(1);
    EXPECT_TRUE(PanelPlays("Appearing"));
    StepSeconds(0.45);
    EXPECT_EQ(ActiveIndex(), SceneGameManager::kDressUpScene) << "still waiting for the panel";

    // Brings the wait to about 0.55 s, just past the half second the panel is given before the
    // load.
    StepSeconds(0.1);
    ASSERT_EQ(ActiveIndex(), SceneGameManager::kMergeScene);
    StepFrames(2);
    // Switcher() is asked again instead of being held in a variable, because the old switcher went
    // away with its scene.
    EXPECT_EQ(Switcher()->mySceneName, "MergeGame");
    EXPECT_TRUE(PanelShown());
    // The state name is spelled with one p and has to match the loading panel's animator
    // controller letter for letter.
    EXPECT_TRUE(PanelPlays("Disapearing"));
    StepSeconds(0.4);
    EXPECT_TRUE(PanelShown());
    StepSeconds(0.15);
    EXPECT_FALSE(PanelShown());
}

// Each 1.2 s wait covers both halves of a switch, 0.5 s before the load and 0.5 s of hiding after
// it, so the steps do not overlap.
TEST_F(SceneSwitchTest, EachSceneStartIsReportedExceptADressUpReloadFromItself) {
    Enter(SceneGameManager::kDressUpScene);  // the first start after launch
    Switcher()->abrirMiniJuegoMerge();
    StepSeconds(1.2);
    Switcher()->AbrirEscenaDressup();
    StepSeconds(1.2);
    Switcher()->abrirMiniJuegoBurbujas();
    StepSeconds(1.2);
    Switcher()->AbrirEscenaDressup();
    StepSeconds(1.2);
    Switcher()->recargarEscena();
    StepSeconds(1.2);
    ASSERT_EQ(ActiveIndex(), SceneGameManager::kDressUpScene);

    // Six scene starts give five reports, as the final reload is left out. The scene that started
    // is the parameter's name, while its value is "Gameplay_Loop" in all five rows.
    std::vector<SceneReport> expected = {{"DressUp", "Gameplay_Loop"},
                                         {"MergeGame", "Gameplay_Loop"},
                                         {"DressUp", "Gameplay_Loop"},
                                         {"Gameplay_Loop", "Gameplay_Loop"},
                                         {"DressUp", "Gameplay_Loop"}};
    EXPECT_EQ(Reports(), expected);
    EXPECT_TRUE(logs().Contains("When re loading Scene Dress up we dont notify"));
    EXPECT_EQ(SceneGameManager::oldSceneName(), "DressUp");
}

TEST_F(SceneSwitchTest, ASceneTypeOutOfRangeHasNoNameAndIsReportedWithoutAParameter) {
    // Uses LoadScene() and not Enter(), because the type has to be changed before the first frame
    // sends the report.
    LoadScene(SceneGameManager::kGameplayScene);
    Switcher()->mySceneType = static_cast<SceneGameManager::SceneName>(7);
    StepFrames(1);
    EXPECT_EQ(Switcher()->GetSceneName(), "");
    EXPECT_EQ(Reports(), (std::vector<SceneReport>{{"", ""}}));
}

TEST_F(SceneSwitchTest, RestartAfterAnAdShowsThePanelAfterHalfASecondAndLoadsAfterOne) {
    Enter(SceneGameManager::kGameplayScene);
    StepSeconds(0.6);
    // The restart loads the same index again, so the index alone can't prove anything happened.
    // This reference turns false once the old switcher is destroyed.
    engine::Ref<SceneGameManager> before(Switcher());
    before->ReiniciarEscenaMinijuegoAd();
    EXPECT_EQ(SceneGameManager::oldSceneName(), "Gameplay_Loop");
    // The waits add up to 0.45, 0.55, 0.95 and 1.05 s, which puts a check on each side of both the
    // half second and the full second.
    StepSeconds(0.45);
    EXPECT_FALSE(PanelShown());
    StepSeconds(0.1);
    EXPECT_TRUE(PanelShown());
    StepSeconds(0.4);
    EXPECT_TRUE(before) << "the old scene is still there just before 1 s";
    StepSeconds(0.1);
    EXPECT_FALSE(before);
    EXPECT_EQ(ActiveIndex(), SceneGameManager::kGameplayScene);
}

TEST_F(SceneSwitchTest, LeavingTheMergeSceneStoresLastLoginThenBoardBeforeThePanelShows) {
    Enter(SceneGameManager::kMergeScene);
    StepSeconds(0.6);
    Switcher()->AbrirEscenaDressup();
    // Checked without running a frame, so both stores have to happen inside the call that starts
    // the switch.
    ASSERT_EQ(RecordingBoard::saves.size(), 1u);
    EXPECT_TRUE(RecordingBoard::saves[0].lastLoginStored);
    EXPECT_FALSE(RecordingBoard::saves[0].panelShown);
    StepSeconds(0.6);
    EXPECT_EQ(ActiveIndex(), SceneGameManager::kDressUpScene);
}

TEST_F(SceneSwitchTest, LeavingAnyOtherSceneStoresNeither) {
    Enter(SceneGameManager::kGameplayScene);
    Switcher()->AbrirEscenaDressup();
    StepSeconds(0.6);
    EXPECT_EQ(ActiveIndex(), SceneGameManager::kDressUpScene);
    EXPECT_TRUE(RecordingBoard::saves.empty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("FechaUltimoLogin"));
}

TEST_F(SceneSwitchTest, AMergeSceneWithoutItsBoardStillStoresTheLoginAndLeaves) {
    Enter(SceneGameManager::kMergeScene);
    // The frame after this lets the removal finish, so that the switcher finds no board when it
    // leaves.
    engine::Object::Destroy(RecordingBoard::Instance()->gameObject());
    StepFrames(1);
    Switcher()->AbrirEscenaDressup();
    StepSeconds(0.6);
    EXPECT_EQ(ActiveIndex(), SceneGameManager::kDressUpScene);
    // The login is stored even though the board can't be; the missing board is only logged and
    // doesn't hold up the switch.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("FechaUltimoLogin"));
    EXPECT_TRUE(logs().ContainsSubstring("the board was not stored"));
}

}  // namespace
