// The player's level: the rules over the stored level, the animated bar,
// the level-up panel with its prize chest, and the experience shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "data/DatabaseManager.h"
#include "data/smallvalues/ManejadorDatos.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/World.h"
#include "services/progression/DailyTasksManager.h"
#include "services/progression/LevelSystem.h"
#include "tests/services/progression_fixture.h"

namespace {

using tofflins::test::ProgressionTest;

// Checks the player's level from the bare rules up to the level-up panel. LevelSystem loads the
// stored level when constructed, and addExperience changes it, saves it and raises its events; the
// first tests watch this without a scene. The later ones go through LevelPresenter, which shows
// the level, animates the bar and remembers that a level-up is waiting until ShowPanelLevelUp
// opens the reward. This helper reads the saved level, so the tests compare what was stored and
// not just what is in memory.
Level Stored() {
    return ManejadorDatos::Instance().LoadLevel();
}

// These tests load no scene. They inherit the fixture for its SetUp and drive LevelSystem
// directly.
class LevelRulesTest : public ProgressionTest {};

TEST_F(LevelRulesTest, FiftyPointAdditionsTakeTwiceAsManyForEachLevel) {
    LevelSystem system;
    // The fields are level number, experience, experience to the next level, and reward.
    EXPECT_EQ(system.level, Level(0, 0, 100, 10));
    std::vector<int> additionsPerLevel;
    int additions = 0;
    int level = 0;
    while (additionsPerLevel.size() < 3) {
        system.addExperience(50);
        ++additions;
        if (system.GetLevelNumber() != level) {
            level = system.GetLevelNumber();
            additionsPerLevel.push_back(additions);
            additions = 0;
        }
    }
    // The thresholds are 100, 200 and 400, and in steps of 50 they take 2, 4 and 8 additions. The
    // next one is then 800, while the reward stays at 10 because adding experience does not raise
    // it.
    EXPECT_EQ(additionsPerLevel, (std::vector<int>{2, 4, 8}));
    EXPECT_EQ(Stored(), Level(3, 0, 800, 10));
}

TEST_F(LevelRulesTest, OneAdditionGainsOneLevelAtMost) {
    struct Case {
        Level before;
        int added;
        Level after;
        float normalized;
    };
    // In the second case 250 pays the 100 threshold and leaves 150 of 200, or 0.75. In the third,
    // 900 of 200 is left: enough for another level, but it is kept, so the fraction goes above 1
    // and listeners must cope with 4.5.
    std::vector<Case> cases = {
        {{0, 50, 100, 10}, 50, {1, 0, 200, 10}, 0},
        {{0, 0, 100, 10}, 250, {1, 150, 200, 10}, 0.75f},
        {{0, 0, 100, 10}, 1000, {1, 900, 200, 10}, 4.5f},  // the rest waits for the next one
        {{4, 10, 1600, 30}, 5, {4, 15, 1600, 30}, 15.0f / 1600},
    };
    for (const Case& c : cases) {
        ManejadorDatos::Instance().SaveLevel(c.before);
        // Constructed after the save, because it takes the stored level at that moment.
        LevelSystem system;
        std::vector<int> levels;
        std::vector<float> normalized;
        system.onLevelChanged.Add([&](int n) { levels.push_back(n); });
        system.onExperienceChanged.Add([&](float f, int added) {
            normalized.push_back(f);
            // Listeners get the full amount added, not what is left after the threshold is taken
            // off.
            EXPECT_EQ(added, c.added);
        });
        system.addExperience(c.added);
        EXPECT_EQ(system.level, c.after);
        EXPECT_EQ(Stored(), c.after);
        EXPECT_EQ(levels.size(), c.after.levelNumber == c.before.levelNumber ? 0u : 1u);
        // Stops the test here if the event did not come exactly once, since the next line indexes
        // the list.
        ASSERT_EQ(normalized.size(), 1u);
        EXPECT_FLOAT_EQ(normalized[0], c.normalized);
    }
}

TEST_F(LevelRulesTest, TheThresholdDoublesAndSaturatesInsteadOfOverflowing) {
    constexpr int kMax = std::numeric_limits<int>::max();
    EXPECT_EQ(LevelSystem::NextThreshold(100), 200);
    EXPECT_EQ(LevelSystem::NextThreshold(1 << 29), 1 << 30);
    // Twice 1 << 30 is one more than an int can hold, so the result stays at the maximum. Twice 1
    // << 29 still fits.
    EXPECT_EQ(LevelSystem::NextThreshold(1 << 30), kMax);
    EXPECT_EQ(LevelSystem::NextThreshold(kMax), kMax);

    ManejadorDatos::Instance().SaveLevel(Level(30, kMax - 1, kMax, 10));
    LevelSystem system;
    // The plain sum of kMax - 1 and kMax overflows an int. The level must still rise by one, with
    // the experience not negative.
    system.addExperience(kMax);
    EXPECT_EQ(system.level.levelNumber, 31);
    EXPECT_EQ(system.level.experienceToNextLevel, kMax);
    EXPECT_GE(system.level.experience, 0);
}

class LevelBarTest : public ProgressionTest {
protected:
    // Steps until the bar settles, noting the fills seen on the way.
    std::vector<float> FillsOverSeconds(double seconds) {
        std::vector<float> fills;
        // Sixty frames make a second, so 3 seconds give 180 samples. Sampling every frame matters
        // because the bar may be full for a single frame before it empties.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            StepFrames(1);
            fills.push_back(Fill());
        }
        return fills;
    }
    static size_t RunningRoutines() { return engine::World::Current()->routines().RunningCount(); }
};

TEST_F(LevelBarTest, ANewPlayerSeesLevelOneWithAnEmptyBar) {
    BuildLevel();
    // Levels are stored from 0 and shown from 1.
    EXPECT_EQ(LevelText(), "1");
    EXPECT_EQ(Fill(), 0);
    EXPECT_FALSE(Presenter()->ShowLevelUp());
}

TEST_F(LevelBarTest, AfterALevelUpTheBarFillsToTheEndAndStartsOverEmpty) {
    ManejadorDatos::Instance().SaveLevel(Level(0, 50, 100, 10));
    BuildLevel();
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    Presenter()->AddExperience(50);
    // The number changes at once, while the bar is still catching up.
    EXPECT_EQ(LevelText(), "2");
    auto fills = FillsOverSeconds(3);
    EXPECT_EQ(*std::max_element(fills.begin(), fills.end()), 1.0f);
    // 50 + 50 - 100 leaves nothing towards the new level.
    EXPECT_EQ(fills.back(), 0);
}

TEST_F(LevelBarTest, ALargeAdditionFillsWithoutWrappingAndTheBarStopsFull) {
    BuildLevel();
    Presenter()->AddExperience(250);  // level 2 at 150/200
    auto fills = FillsOverSeconds(3);
    // The bar climbs straight from empty to its new place and never touches the end, although a
    // level was gained. The last frame may carry it slightly past 0.75, hence the lower bound.
    EXPECT_LT(*std::max_element(fills.begin(), fills.end()), 1.0f);
    EXPECT_GE(fills.back(), 0.75f);

    Presenter()->AddExperience(1000);  // level 3 with more than a level's worth left over
    fills = FillsOverSeconds(6);
    // 150 + 1000 - 200 leaves 950 of 400, more than the bar can show. It must stop at full, and
    // its routine must end instead of chasing a fill it cannot reach.
    EXPECT_EQ(fills.back(), 1.0f);
    EXPECT_EQ(RunningRoutines(), 0u);  // the fill has finished
}

TEST_F(LevelBarTest, EarnedExperienceFliesIconsThenShowsItsAmount) {
    struct Case {
        int experience;
        int icons;
    };
    // The icon count does not simply grow with the points: 150 gives 7 where 100 gives 10, and
    // fewer than ten points give none.
    for (Case c : std::vector<Case>{{50, 5}, {100, 10}, {150, 7}, {500, 6}, {9, 0}}) {
        EXPECT_EQ(EarnExperiencePresenter::normalizeExperiencePoints(c.experience), c.icons)
            << c.experience;
    }
    BuildLevel();
    auto* earned = Presenter()->_earnedExperiencePresenter.get();
    engine::GameObject* text = earned->_EarnedExperienceText->gameObject();
    EXPECT_FALSE(text->activeSelf());

    Presenter()->AddExperience(9);
    EXPECT_TRUE(text->activeSelf());  // no icons to wait for
    EXPECT_EQ(earned->_EarnedExperienceText->text, "+9");
    EXPECT_EQ(FlyingIcons(), 0);
    // The fixture's one-second display time has passed, so the text is hidden again before the
    // next addition.
    StepSeconds(1.1);
    EXPECT_FALSE(text->activeSelf());

    Presenter()->AddExperience(30);
    StepSeconds(0.35);
    // Thirty points fly three icons, with one sound each; the amount appears after them.
    EXPECT_EQ(Played("experience"), 3);
    EXPECT_TRUE(text->activeSelf());
    EXPECT_EQ(earned->_EarnedExperienceText->text, "+30");
    // One for each of the two additions.
    EXPECT_EQ(Played("fillbar"), 2);
}

class LevelUpPanelTest : public ProgressionTest {
protected:
    // Touches the chest and lets its opening play out.
    void TouchAndPay() {
        StepFrames(1);
        LevelChest()->GetComponent<engine::ui::Button>()->Press();
        StepSeconds(1.2);
    }
};

TEST_F(LevelUpPanelTest, LevelsGainedBeforeThePanelShareOnePanelAndOneReward) {
    BuildLevel();
    Presenter()->ShowPanelLevelUp();
    EXPECT_FALSE(RewardPanelOpen());  // nothing waiting

    // The thresholds are 100 and then 200, so each addition lands exactly on a level.
    Presenter()->AddExperience(100);  // level 2
    Presenter()->AddExperience(200);  // level 3
    EXPECT_TRUE(Presenter()->ShowLevelUp());
    EXPECT_EQ(LevelText(), "3");
    auto dressup = DatabaseManager::Instance().ObtenerTodosDailyTask(TypeDailyTask::Dressup);
    // Two levels were gained, but the daily task is already complete at 1.
    EXPECT_EQ(dressup[DailyTasksManager::DAILY_TASK_LEVELUP - 1].progresoActual, 1);  // its maximum

    Presenter()->ShowPanelLevelUp();
    EXPECT_TRUE(RewardPanelOpen());
    EXPECT_EQ(Reward()->_levelRewardAmountText->text, "+10");
    EXPECT_EQ(LevelChest()->RewardAmount(), 10);
    // Opening the panel fixes this prize at 10 and stores 15 for the next one, so the shown and
    // stored rewards differ from here on.
    EXPECT_EQ(Stored().reward, 15);
    EXPECT_EQ(Played("levelup"), 1);
    EXPECT_FALSE(Presenter()->ShowLevelUp());
    // With nothing waiting any more, a second call opens nothing and plays no sound.
    Presenter()->ShowPanelLevelUp();
    EXPECT_EQ(Played("levelup"), 1);
}

TEST_F(LevelUpPanelTest, TheChestPaysOnceThenTheCloseButtonAppears) {
    BuildLevel();
    Presenter()->AddExperience(100);
    Presenter()->ShowPanelLevelUp();
    StepFrames(1);
    EXPECT_FALSE(CloseShown());

    LevelChest()->GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(Played("correct"), 1);
    // Just past the half-second opening, the coins are on their way but the balance has not
    // changed. The full 10 is there once the third coin sounds.
    StepSeconds(0.6);  // the opening animation ends and the coins start
    EXPECT_EQ(Balance(CoinType::PremiumCurrency), 0);
    EXPECT_LT(Played("coins"), 3);
    StepSeconds(0.4);
    EXPECT_EQ(Played("coins"), 3);
    EXPECT_EQ(Balance(CoinType::PremiumCurrency), 10);
    EXPECT_TRUE(CloseShown());

    // A touch on the spent chest plays the error sound. The wait is as long as a real payment
    // needs, so a second one would show up.
    LevelChest()->GetComponent<engine::ui::Button>()->Press();
    StepSeconds(1.2);
    EXPECT_EQ(Played("error"), 1);
    EXPECT_EQ(Balance(CoinType::PremiumCurrency), 10);
}

TEST_F(LevelUpPanelTest, ClosingRunsEveryActionAddedAndALaterPanelPaysAgain) {
    BuildLevel();
    std::vector<std::string> ran;
    Presenter()->AddActionToCloseRewardPanel([&] { ran.push_back("first"); });
    Presenter()->AddExperience(100);
    Presenter()->ShowPanelLevelUp();
    TouchAndPay();
    Reward()->_closeLRPanelButton->Press();
    // The panel closes after a short delay: still open at 0.25 seconds, gone by 0.35, with the
    // added actions run.
    StepSeconds(0.25);
    EXPECT_TRUE(RewardPanelOpen());
    StepSeconds(0.1);
    EXPECT_FALSE(RewardPanelOpen());
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));

    Presenter()->AddActionToCloseRewardPanel([&] { ran.push_back("second"); });
    // Level 1 needs 200, so this brings the second level-up and the raised reward of 15.
    Presenter()->AddExperience(200);
    Presenter()->ShowPanelLevelUp();
    EXPECT_EQ(Reward()->_levelRewardAmountText->text, "+15");
    // The close button, shown after the first payment, must be hidden again until the new prize is
    // paid.
    EXPECT_FALSE(CloseShown());
    TouchAndPay();
    EXPECT_EQ(Balance(CoinType::PremiumCurrency), 25);
    Reward()->_closeLRPanelButton->Press();
    StepSeconds(0.35);
    // Actions stay registered after a close, so the second close runs "first" again and then
    // "second". Code that adds an action for every panel would see it repeat.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "first", "second"}));
}

}  // namespace
