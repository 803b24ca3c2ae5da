// A player levels up twice and opens both level-up chests, then finishes a
// daily task and claims it, all by tapping the game's own panels in a small
// scene made of the game's prefabs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/prefabs/AudioPrefabs.h"
#include "content/prefabs/ProgressionPrefabs.h"
#include "content/prefabs/WidgetPrefabs.h"
#include "data/DatabaseManager.h"
#include "engine/app/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/progression/DailyTasksManager.h"
#include "services/progression/LevelPresenter.h"
#include "services/progression/TouchingGiftCoin.h"
#include "tests/support/AppFixture.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::GameObject;
using tofflins::test::TapObject;

constexpr int kJourneyScene = 72;

void BuildProgressionScene(engine::Scene& scene) {
    using namespace content::prefabs;
    scene.CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::CanvasScaler>();
    engine::ui::RectTransform::Of(canvas);
    auto place = [canvas](GameObject* object, engine::Vector2 position) {
        object->transform()->SetParent(canvas->transform(), false);
        if (position.x != 0 || position.y != 0) {
            engine::ui::RectTransform::Of(object)->SetAnchoredPosition(position);
        }
    };
    BuildAudioManager(scene);
    BuildParticleEffects(scene);
    BuildCurrencyManager(scene);
    place(BuildCoinLabel(scene, CoinType::StandardCurrency), {-300, 700});
    place(BuildCoinLabel(scene, CoinType::PremiumCurrency), {300, 700});
    place(BuildDailyTasksPanel(scene, TypeDailyTask::Dressup), {});
    place(BuildLevelPanel(scene), {});
    place(BuildWarningPanel(scene), {});
}

class ProgressionJourney : public tofflins::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        content::RegisterContent();
        engine::SceneManager::Register(kJourneyScene, "ProgressionJourney", BuildProgressionScene);
        LoadScene(kJourneyScene);
        StepFrames(2);
    }

    // An active object by its name, or by its name and a path below it ("Name/Child").
    static GameObject* Find(const std::string& path) { return GameObject::FindShown(path); }
    static std::string TextOf(const char* path) {
        GameObject* object = Find(path);
        return object ? object->GetComponent<engine::ui::Text>()->text
                      : "<missing " + std::string(path) + ">";
    }
    void Tap(const char* path) {
        GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        TapObject(app(), object);
    }
    static double Balance(CoinType coin) {
        return DatabaseManager::Instance().ObtenerMonedasJugadorById(coin);
    }

    // What the bubble game does at the end of a round: a 50-point prize, then
    // the level-up panel if one waits.
    void FinishRound() {
        LevelPresenter::Instance()->AddExperience(50);
        StepSeconds(1);
        LevelPresenter::Instance()->ShowPanelLevelUp();
        StepFrames(1);
    }

    // Opens the level chest, waits for its coins, and closes the panel.
    void ClaimLevelChest(const char* expectedReward) {
        ASSERT_TRUE(Find("LevelRewardPanel")) << "the level-up panel is not shown";
        EXPECT_EQ(TextOf("RewardAmount"), expectedReward);
        EXPECT_EQ(Find("CloseLRPanel"), nullptr);  // shown once the chest has paid
        Tap("LevelChest");
        auto* chest = Find("LevelChest")->GetComponent<TouchingGiftCoin>();
        EXPECT_FALSE(chest->wasNotTouched) << "the tap missed the chest";
        StepSeconds(2);
        Tap("CloseLRPanel");
        StepSeconds(0.5);
        EXPECT_EQ(Find("LevelRewardPanel"), nullptr);
    }
};

TEST_F(ProgressionJourney, TwoLevelUpsAreClaimedAndADailyTaskIsFinishedAndClaimed) {
    EXPECT_EQ(TextOf("LevelText"), "1");
    EXPECT_EQ(TextOf("StarsLabel/TextCoins"), "0.00");

    // Level 2 after two rounds.
    FinishRound();
    EXPECT_EQ(Find("LevelRewardPanel"), nullptr);
    FinishRound();
    EXPECT_EQ(TextOf("LevelText"), "2");
    ClaimLevelChest("+10");
    EXPECT_EQ(Balance(CoinType::PremiumCurrency), 10);

    // Level 3 after four more.
    for (int round = 0; round < 4; ++round) FinishRound();
    EXPECT_EQ(TextOf("LevelText"), "3");
    ClaimLevelChest("+15");
    EXPECT_EQ(Balance(CoinType::PremiumCurrency), 25);
    EXPECT_EQ(TextOf("StarsLabel/TextCoins"), "25.00");

    // Three characters saved in the editor finish "create dolls".
    for (int saved = 0; saved < 3; ++saved) {
        DailyTasksManager::Instance()->SumarUnoDailyTaskById(DailyTasksManager::DAILY_TASK_GUARDAR);
    }
    EXPECT_TRUE(Find("OpenDailyTasks/Alert"));
    Tap("OpenDailyTasks");
    StepFrames(1);
    std::vector<GameObject*> rows = GameObject::FindGameObjectsWithTag(DailyTasksManager::kRowTag);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0]
                  ->transform()
                  ->Find("ProgressBarAchivements/ProgresoText")
                  ->gameObject()
                  ->GetComponent<engine::ui::Text>()
                  ->text,
              "3/3");
    TapObject(app(), rows[0]->transform()->Find("Claim")->gameObject());
    EXPECT_EQ(Balance(CoinType::StandardCurrency), 500);
    EXPECT_FALSE(Find("OpenDailyTasks/Alert"));
    StepSeconds(0.6);
    EXPECT_EQ(TextOf("HeartsLabel/TextCoins"), "500.00");

    auto tasks = DatabaseManager::Instance().ObtenerTodosDailyTask(TypeDailyTask::Dressup);
    EXPECT_TRUE(tasks[0].reclamado);
    // The level-ups counted for "level up" too, which still waits to be claimed.
    EXPECT_EQ(tasks[DailyTasksManager::DAILY_TASK_LEVELUP - 1].progresoActual, 1);
    EXPECT_FALSE(tasks[DailyTasksManager::DAILY_TASK_LEVELUP - 1].reclamado);
}

}  // namespace
