// The two daily-task lists and their claim times.

#include "data/records/DailyTasks.h"
#include "engine/core/ManualWallClock.h"
#include "tests/data/progress_fixture.h"

namespace tofflins::test {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// Follows the merge and dress-up task lists through counting, claiming and resetting. The tests
// set a list's stored text or start from the first-run one, act through the database, and look up
// single tasks by id to see the effect. Claim times depend on the manual wall clock, so those
// tests set the UTC time and the local offset before they claim anything. The stored stamp is what
// later decides whether a list is due for its reset.
class DailyTasksTest : public ProgressTest {
protected:
    static DailyTask Task(TypeDailyTask type, int id) {
        for (const auto& task : db().ObtenerTodosDailyTask(type)) {
            if (task.idDailyTask == id) return task;
        }
        // An unknown id gives a default task, so a check on it compares default values instead of
        // stopping at the lookup.
        return {};
    }
    // The dress-up list with task 1 at 2 of 3, task 2 claimed, task 3 complete.
    static void SetDressup() {
        SetText("DailyTasks", "DailyTasksDressup", R"({"dailyTasks":[
            {"idDailyTask":1,"progresoActual":2,"progresoMaximo":3},
            {"idDailyTask":2,"progresoActual":0,"progresoMaximo":5,"reclamado":true},
            {"idDailyTask":3,"progresoActual":3,"progresoMaximo":3}]})");
    }
};

TEST_F(DailyTasksTest, BothListsStartUnclaimed) {
    auto merge = db().ObtenerTodosDailyTask(TypeDailyTask::Merge);
    auto dressup = db().ObtenerTodosDailyTask(TypeDailyTask::Dressup);
    ASSERT_EQ(merge.size(), 4u);
    ASSERT_EQ(dressup.size(), 6u);
    EXPECT_EQ(merge[3].descripcionDailyTask, "Log in once a day");
    EXPECT_EQ(dressup[2].tituloDailyTask, " a");
    EXPECT_EQ(db().GetDailyTaskVariableName(TypeDailyTask::Dressup), "DailyTasksDressup");
    // A value that is neither list falls back to the variable name of the merge list.
    EXPECT_EQ(db().GetDailyTaskVariableName(static_cast<TypeDailyTask>(5)), "DailyTasks");
    EXPECT_FALSE(db().IsAtLeastOneTaskCompleted(TypeDailyTask::Merge));
}

TEST_F(DailyTasksTest, TheThreeWaysOfCountingAStep) {
    SetDressup();
    // Plain counting goes past the maximum and counts claimed tasks.
    db().SumarUnoDailyTaskById(3, TypeDailyTask::Dressup);
    db().SumarUnoDailyTaskById(2, TypeDailyTask::Dressup);
    EXPECT_EQ(Task(TypeDailyTask::Dressup, 3).progresoActual, 4);
    EXPECT_EQ(Task(TypeDailyTask::Dressup, 2).progresoActual, 1);

    // The counts above changed tasks 2 and 3, so the list is put back before the next way of
    // counting is tried.
    SetDressup();
    std::string before = Text("DailyTasks", "DailyTasksDressup");
    EXPECT_FALSE(db().SumarUnoDailyTaskByIdByType(2, TypeDailyTask::Dressup));
    EXPECT_FALSE(db().SumarUnoDailyTaskByIdByType(3, TypeDailyTask::Dressup));
    // A refused step must leave the text identical, not merely the progress numbers.
    EXPECT_EQ(Text("DailyTasks", "DailyTasksDressup"), before);
    // False means that the task was found claimed or complete. An id that isn't in the list is no
    // refusal and gives true.
    EXPECT_TRUE(db().SumarUnoDailyTaskByIdByType(99, TypeDailyTask::Dressup));
    EXPECT_TRUE(db().SumarUnoDailyTaskByIdByType(1, TypeDailyTask::Dressup));
    EXPECT_EQ(Task(TypeDailyTask::Dressup, 1).progresoActual, 3);
    EXPECT_TRUE(db().IsAtLeastOneTaskCompleted(TypeDailyTask::Dressup));

    SetDressup();
    // This form takes no list and works on the dress-up one. It skips the complete task 3 and the
    // claimed task 2, and moves task 1 from 2 to 3.
    db().SumarUnoDailyTaskByIdIfStatements(3);
    db().SumarUnoDailyTaskByIdIfStatements(2);
    db().SumarUnoDailyTaskByIdIfStatements(1);
    EXPECT_EQ(Task(TypeDailyTask::Dressup, 3).progresoActual, 3);
    EXPECT_EQ(Task(TypeDailyTask::Dressup, 2).progresoActual, 0);
    EXPECT_EQ(Task(TypeDailyTask::Dressup, 1).progresoActual, 3);
}

TEST_F(DailyTasksTest, AClaimIsStampedInUtcAndAResetKeepsTheStamp) {
    // Local time is already the next day: the stamp must not follow it.
    wall().Set(DateTime(2024, 3, 9, 23, 30, 15, 250, DateTimeKind::Utc));
    // 23:30 UTC plus three hours is 02:30 on 10 March in local time, so a stamp taken from local
    // time would show the wrong day.
    wall().SetLocalOffset(TimeSpan::FromHours(3));
    // While nothing in the list is claimed, the answer is the current UTC time. The equality can
    // hold exactly because the manual clock stands still between the two reads.
    EXPECT_EQ(db().ObtenerFechaReclamadoDailyTask(TypeDailyTask::Merge), DateTime::UtcNow());

    db().ReclamarDailyTask(2, TypeDailyTask::Merge);
    // No task has this id, so the call must leave the claim of task 2 as the one that is found
    // below.
    db().ReclamarDailyTask(42, TypeDailyTask::Merge);
    // The fraction has seven digits, so 250 milliseconds are written as 2500000.
    EXPECT_EQ(Task(TypeDailyTask::Merge, 2).fechaReclamado, "2024-03-09 23:30:15.2500000");
    EXPECT_TRUE(Task(TypeDailyTask::Merge, 2).reclamado);
    EXPECT_EQ(db().ObtenerFechaReclamadoDailyTask(TypeDailyTask::Merge),
              DateTime(2024, 3, 9, 23, 30, 15, 250));

    db().RestablecerDailyTasks(TypeDailyTask::Merge);
    DailyTask reset = Task(TypeDailyTask::Merge, 2);
    EXPECT_FALSE(reset.reclamado);
    EXPECT_EQ(reset.fechaReclamado, "2024-03-09 23:30:15.2500000");
    // Task 1 was never claimed and still has its starting stamp: the reset doesn't write a time of
    // its own.
    EXPECT_EQ(Task(TypeDailyTask::Merge, 1).fechaReclamado, "01/01/0001");
}

TEST_F(DailyTasksTest, AListClaimedYesterdayInUtcIsDueForItsReset) {
    wall().Set(DateTime(2024, 3, 9, 23, 30, 0, DateTimeKind::Utc));
    wall().SetLocalOffset(TimeSpan::FromHours(-5));
    db().ReclamarDailyTask(1, TypeDailyTask::Dressup);
    auto due = [] {
        auto claimed = db().ObtenerFechaReclamadoDailyTask(TypeDailyTask::Dressup);
        // The claim is compared with the start of the current UTC day. At 23:30 on the 9th that is
        // 00:00 on the 9th, so the claim isn't older; at 00:10 on the 10th it is. A missing claim
        // time counts as not due.
        return claimed && *claimed < DateTime::UtcNow().Date();
    };
    EXPECT_FALSE(due());
    AdvanceDate(TimeSpan::FromMinutes(40));  // UTC 00:10; the local date has not moved
    EXPECT_TRUE(due());
}

TEST_F(DailyTasksTest, TheLastClaimedTaskInTheListGivesTheClaimTime) {
    SetText("DailyTasks", "DailyTasks", R"({"dailyTasks":[
        {"idDailyTask":1,"reclamado":true,"fechaReclamado":"2030-01-01 10:00:00.0000000"},
        {"idDailyTask":2,"reclamado":true,"fechaReclamado":"01/01/0001"},
        {"idDailyTask":3,"reclamado":false,"fechaReclamado":"not a time"}]})");
    // Position decides, not the latest time: task 2 comes after task 1 and wins over its 2030
    // stamp. Task 3 is unclaimed, so its text doesn't matter. The short date form is read as well
    // as the long one.
    EXPECT_EQ(db().ObtenerFechaReclamadoDailyTask(TypeDailyTask::Merge), DateTime(1, 1, 1));

    SetText("DailyTasks", "DailyTasks",
            R"({"dailyTasks":[{"idDailyTask":1,"reclamado":true,"fechaReclamado":""}]})");
    // A claimed task whose stamp doesn't read gives no time and a logged error, unlike a list
    // without claims, which gives the current time.
    EXPECT_EQ(db().ObtenerFechaReclamadoDailyTask(TypeDailyTask::Merge), std::nullopt);
    EXPECT_TRUE(LoggedError("claim time"));
}

}  // namespace
}  // namespace tofflins::test
