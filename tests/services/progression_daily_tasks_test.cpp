// The daily-task panel: advancing with the alert, the rows, claims, and the
// reset that follows a claim at the next UTC midnight.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DatabaseManager.h"
#include "engine/core/DateTime.h"
#include "services/localisation/IDIOMA.h"
#include "services/progression/DailyTasksManager.h"
#include "tests/services/progression_fixture.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::GameObject;
using engine::TimeSpan;
using tofflins::test::ProgressionTest;

// Exercises the daily-task panel for the Dressup list, from the stored tasks to the rows and the
// alert. Build creates a DailyTasksManager that makes its rows from the prefab registered under
// this path, and the tests advance or claim tasks through it. Results are read back from
// DatabaseManager, so they show what was saved and not just what the panel displays. The reset
// tests move the wall clock to a date, then step frames so that the manager's periodic check can
// run and notice it.
constexpr const char* kRowPrefab = "Tests/DailyTaskRow";

class DailyTasksTest : public ProgressionTest {
protected:
    // The prefab is registered under the manager's own row tag, because Rows finds the rows by
    // that tag. The base SetUp goes first.
    void SetUp() override {
        ProgressionTest::SetUp();
        RegisterRowPrefab(kRowPrefab, DailyTasksManager::kRowTag);
    }

    void Build() {
        LoadBuiltScene([](engine::Scene& scene) {
            BuildBasics(scene);
            GameObject* root = scene.CreateObject("DailyTasks");
            auto* tasks = root->AddComponent<DailyTasksManager>();
            tasks->typeDailyTask = TypeDailyTask::Dressup;
            tasks->dailyTaskGrid = scene.CreateObject("Grid", root);
            tasks->dailyTaskItemPrefab = kRowPrefab;
            tasks->dailyTaskText =
                scene.CreateObject("Countdown", root)->AddComponent<engine::ui::Text>();
            tasks->alert_img = scene.CreateObject("Alert", root);
            tasks->alert_img->SetActive(false);
            // The order matters: the manager picks the sprite by currency, and the row test
            // expects stars at index 1.
            for (const char* icon : {"hearts", "stars", "cats"}) {
                tasks->_imgMonedas.push_back(engine::ui::Sprite::Create(icon, 8, 8));
            }
        });
        StepFrames(1);
        // Each Build replaces the manager, so a pointer kept from an earlier scene must not be
        // used afterwards.
        tasks_ = DailyTasksManager::InstanceOrNull();
    }

    static std::vector<DailyTask> Stored() {
        return DatabaseManager::Instance().ObtenerTodosDailyTask(TypeDailyTask::Dressup);
    }
    // Ids start at 1 and the list is in id order, so id 4 sits at index 3. The index is unchecked,
    // so the id must exist.
    static DailyTask StoredTask(int id) { return Stored()[id - 1]; }
    bool AlertShown() const { return tasks_->alert_img->activeSelf(); }
    void Advance(int id, int times) {
        for (int i = 0; i < times; ++i) tasks_->SumarUnoDailyTaskById(id);
    }
    // The rows as shown, once the rebuild's old rows have gone.
    std::vector<GameObject*> Rows() {
        // Rebuilding leaves the old rows in place until the frame ends, so a search without the
        // step could return both sets.
        tasks_->ReloadDailyTaskItems();
        StepFrames(1);
        return GameObject::FindGameObjectsWithTag(DailyTasksManager::kRowTag);
    }
    void SetUtc(int year, int month, int day, int hour, int minute, int second) {
        wall().Set(DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc));
    }

    DailyTasksManager* tasks_ = nullptr;
};

TEST_F(DailyTasksTest, ATaskAdvancesToItsMaximumAndLightsTheAlertOnce) {
    Build();
    // This task is complete at 3. Two steps must leave the alert dark, and the third lights it.
    Advance(DailyTasksManager::DAILY_TASK_GUARDAR, 2);
    EXPECT_EQ(StoredTask(1).progresoActual, 2);
    EXPECT_FALSE(AlertShown());
    Advance(DailyTasksManager::DAILY_TASK_GUARDAR, 1);
    EXPECT_EQ(StoredTask(1).progresoActual, 3);
    EXPECT_TRUE(AlertShown());

    // Hiding the alert by hand makes the next check meaningful: a step past the maximum must
    // neither add progress nor light it again.
    tasks_->alert_img->SetActive(false);
    Advance(DailyTasksManager::DAILY_TASK_GUARDAR, 1);
    EXPECT_EQ(StoredTask(1).progresoActual, 3);
    EXPECT_FALSE(AlertShown());

    tasks_->SumarUnoDailyTaskById(42);  // no such task in the list
    EXPECT_TRUE(logs().ContainsSubstring("has no task 42"));
}

TEST_F(DailyTasksTest, TheAlertShowsAtStartWhileACompletedTaskWaits) {
    // Progress goes straight to the database before any panel exists. One step completes this
    // task, so the alert must come from the manager's look at stored tasks on starting.
    DatabaseManager::Instance().SumarUnoDailyTaskById(DailyTasksManager::DAILY_TASK_LEVELUP,
                                                      TypeDailyTask::Dressup);
    Build();
    EXPECT_TRUE(AlertShown());
}

TEST_F(DailyTasksTest, RowsShowEachTaskWithItsDescriptionRewardAndProgress) {
    Build();
    Advance(DailyTasksManager::DAILY_TASK_GUARDAR, 3);
    Advance(DailyTasksManager::DAILY_TASK_DRESSUP_MERGE, 4);
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 6u);
    // Rows follow id order, while description texts are numbered from 0: task 1 is row 0 with text
    // 0.
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(RowText(rows[i], 0), "");
        EXPECT_EQ(RowText(rows[i], 1),
                  IDIOMA::GetTextoTraducido(typeText::DailyTaskDescpDressup, static_cast<int>(i)));
    }
    EXPECT_TRUE(ClaimButton(rows[0])->interactable());
    EXPECT_EQ(ClaimReward(rows[0]), "200");
    EXPECT_EQ(BarText(rows[0]), "3/3");

    engine::GameObject* merge = rows[4];
    EXPECT_FALSE(ClaimButton(merge)->interactable());
    // An unfinished task, here 4 of 10, has its claim button both disabled and tinted.
    EXPECT_EQ(ClaimTint(merge), (engine::Color{0.8f, 0.7647059f, 0.8039216f, 1}));
    EXPECT_EQ(BarText(merge), "4/10");
    // Child 3 is the claim button, and its first child is the currency icon.
    auto* icon = Child(merge, 3)->GetChild(0)->gameObject()->GetComponent<engine::ui::Image>();
    EXPECT_EQ(icon->sprite, tasks_->_imgMonedas[1]);  // its reward is in stars
}

TEST_F(DailyTasksTest, AClaimPaysOnceAndHidesTheAlertWhateverElseWaits) {
    Build();
    // Tasks 1 and 4 are both complete here, so one can be claimed while the other still waits.
    Advance(DailyTasksManager::DAILY_TASK_GUARDAR, 3);
    Advance(DailyTasksManager::DAILY_TASK_JUGAR_GAMEPLAY, 1);
    auto rows = Rows();
    ASSERT_TRUE(AlertShown());
    ClaimButton(rows[0])->Press();
    ClaimButton(rows[0])->Press();  // again, before the old row has gone
    // 300 at the start plus a single 200; paying both presses would give 700.
    EXPECT_EQ(Balance(CoinType::StandardCurrency), 500);
    EXPECT_EQ(Played("surprise"), 1);
    EXPECT_FALSE(AlertShown());  // task 4 still waits
    DailyTask claimed = StoredTask(1);
    EXPECT_TRUE(claimed.reclamado);
    // The claim time is saved as text. It must parse back to the same UTC moment, since the reset
    // is decided from the claim's date.
    auto when = DateTime::TryParse(TextOrEmpty(claimed.fechaReclamado));
    ASSERT_TRUE(when.has_value());
    EXPECT_EQ(*when, DateTime::UtcNow());

    StepFrames(1);
    // Searches by tag instead of calling Rows, which would rebuild the list itself and hide a
    // claim that failed to do so. The earlier pointers belong to rows that are now gone.
    rows = GameObject::FindGameObjectsWithTag(DailyTasksManager::kRowTag);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_FALSE(ClaimButton(rows[0])->interactable());
    EXPECT_TRUE(ClaimButton(rows[3])->interactable());

    // Achievement tiers that follow the claim counter must have moved by one, not two, despite the
    // double press.
    for (const Logro& tier : DatabaseManager::Instance().ObtenerLogrosActuales()) {
        if (tier.Sigue(std::string(DailyTasksManager::kClaimCounter))) {
            EXPECT_EQ(tier.progresoActual, 1);
        }
    }
}

TEST_F(DailyTasksTest, AListResetsAtTheFirstCheckAfterUtcMidnightNotLocalMidnight) {
    wall().SetLocalOffset(TimeSpan::FromHours(3));
    SetUtc(2024, 3, 10, 12, 0, 0);
    Build();
    Advance(DailyTasksManager::DAILY_TASK_JUGAR_GAMEPLAY, 1);
    // Task 1 is advanced but not claimed, to show later that one old claim resets the whole list.
    Advance(DailyTasksManager::DAILY_TASK_GUARDAR, 1);
    tasks_->ClaimDailyTaskReward(StoredTask(DailyTasksManager::DAILY_TASK_JUGAR_GAMEPLAY));
    ASSERT_TRUE(StoredTask(4).reclamado);

    // At +3 the local clock reads 01:30 on the 11th. Six seconds are enough for a check to run,
    // and it must change nothing.
    SetUtc(2024, 3, 10, 22, 30, 0);  // already the 11th on the local clock
    StepSeconds(6);
    EXPECT_TRUE(StoredTask(4).reclamado);
    EXPECT_EQ(StoredTask(1).progresoActual, 1);

    SetUtc(2024, 3, 11, 0, 0, 1);
    StepSeconds(5.1);  // checks run every 5 s
    for (const DailyTask& task : Stored()) {
        EXPECT_FALSE(task.reclamado);
        EXPECT_EQ(task.progresoActual, 0);
    }
}

TEST_F(DailyTasksTest, TheFirstCheckRunsOneSecondAfterThePanelStarts) {
    SetUtc(2024, 3, 10, 20, 0, 0);
    Build();
    Advance(DailyTasksManager::DAILY_TASK_LEVELUP, 1);
    tasks_->ClaimDailyTaskReward(StoredTask(DailyTasksManager::DAILY_TASK_LEVELUP));
    // The date changes before the second Build, so the new panel starts with a claim from the day
    // before and resets it on its first check.
    SetUtc(2024, 3, 11, 8, 0, 0);
    Build();  // the scene again, the next day
    // Together the two steps bracket the one-second delay: nothing at about 0.9 seconds, reset by
    // about 1.1.
    StepSeconds(0.9);
    EXPECT_TRUE(StoredTask(6).reclamado);
    StepSeconds(0.2);
    EXPECT_FALSE(StoredTask(6).reclamado);
}

TEST_F(DailyTasksTest, ProgressWithoutAClaimCarriesOverToTheNextDays) {
    SetUtc(2024, 3, 10, 20, 0, 0);
    Build();
    Advance(DailyTasksManager::DAILY_TASK_BUY_ITEMS, 2);
    // Two midnights pass, but with no claim in the list there is nothing to trigger the reset.
    AdvanceDate(TimeSpan::FromDays(2));
    StepSeconds(6);
    EXPECT_EQ(StoredTask(2).progresoActual, 2);
}

TEST_F(DailyTasksTest, TheCountdownReadsTheTimeLeftToUtcMidnight) {
    wall().SetLocalOffset(TimeSpan::FromHours(-7));
    struct Case {
        DateTime utc;
        const char* left;
    };
    // The local clock is seven hours behind, so a local countdown would read 07:00:30 in the first
    // case. In the second, 30.5 seconds are left and the half is dropped. Exactly at midnight the
    // text is 00:00:00 and not 24:00:00, and one second later it counts down the new day.
    std::vector<Case> cases = {
        {DateTime(2024, 3, 10, 23, 59, 30, DateTimeKind::Utc), "00:00:30"},
        {DateTime(2024, 3, 10, 23, 59, 29, 500, DateTimeKind::Utc),
         "00:00:30"},  // cut, not rounded
        {DateTime(2024, 3, 11, 0, 0, 0, DateTimeKind::Utc), "00:00:00"},
        {DateTime(2024, 3, 11, 0, 0, 1, DateTimeKind::Utc), "23:59:59"},
    };
    Build();
    std::string prefix = IDIOMA::GetTextoTraducido(typeText::MergeGame, 13);
    for (const Case& c : cases) {
        wall().Set(c.utc);
        StepFrames(1);
        EXPECT_EQ(tasks_->dailyTaskText->text, prefix + c.left) << c.utc.ToString();
    }
}

}  // namespace
