// The two daily-task lists.

#include <algorithm>

#include "data/DatabaseManager.h"
#include "data/progress/ProgressVariables.h"
#include "data/records/DailyTasks.h"
#include "engine/core/Log.h"

using Entities::Database::DailyTasks;
using progress::DocumentVariable;
using progress::ProgressDocument;

namespace {

// Keeps two daily-task lists, each stored as one document that TaskList picks by type. A change
// reads the list, alters it in memory and stores it whole again, with FindTask and Complete as the
// shared lookup and progress test. The counting calls differ in what they refuse: one counts
// without a test, one reports a finished or claimed task as false, and one skips on to the next
// task with the same id. Claiming stamps a time as text, which ObtenerFechaReclamadoDailyTask
// later parses back.
DocumentVariable TaskList(TypeDailyTask type) {
    return type == TypeDailyTask::Dressup ? progress::kDressupTasksDocument
                                          : progress::kMergeTasksDocument;
}

// The pointer leads into the list passed in, so use it while that list lives and before tasks are
// added or removed. The first task wins when ids repeat; no match gives null.
DailyTask* FindTask(DailyTasks& tasks, int idDailyTask) {
    auto task = std::find_if(tasks.dailyTasks.begin(), tasks.dailyTasks.end(),
                             [&](const DailyTask& t) { return t.idDailyTask == idDailyTask; });
    return task == tasks.dailyTasks.end() ? nullptr : &*task;
}

// Tests with >= because SumarUnoDailyTaskById can carry progress past the maximum: 4 of 3 is still
// complete. A maximum of 0 is complete from the start.
bool Complete(const DailyTask& task) {
    return task.progresoActual >= task.progresoMaximo;
}

}  // namespace

std::string DatabaseManager::GetDailyTaskVariableName(TypeDailyTask type) const {
    return TaskList(type).name;
}

std::vector<DailyTask> DatabaseManager::ObtenerTodosDailyTask(TypeDailyTask type) const {
    auto tasks = ProgressDocument::Read<DailyTasks>(TaskList(type), "ObtenerTodosDailyTask");
    return tasks ? std::move(tasks->dailyTasks) : std::vector<DailyTask>{};
}

bool DatabaseManager::SumarUnoDailyTaskById(int idDailyTask, TypeDailyTask type) {
    return ProgressDocument::Change<DailyTasks>(TaskList(type), "SumarUnoDailyTaskById",
                                                [&](DailyTasks& tasks) {
                                                    // An unknown id leaves the tasks as they were.
                                                    if (auto* task = FindTask(tasks, idDailyTask))
                                                        progress::AddOne(task->progresoActual);
                                                });
}

bool DatabaseManager::SumarUnoDailyTaskByIdByType(int idDailyTask, TypeDailyTask type) {
    // Read and Write are used separately here, so that a refused task can leave between them
    // without storing the list.
    auto tasks = ProgressDocument::Read<DailyTasks>(TaskList(type), "SumarUnoDailyTaskByIdByType");
    if (!tasks) return false;
    if (auto* task = FindTask(*tasks, idDailyTask)) {
        // With a maximum of 3, a task at 2 goes to 3 and returns true; the next call stops here.
        if (task->reclamado || Complete(*task)) return false;
        progress::AddOne(task->progresoActual);
    }
    // Also reached for an unknown id, which stores the list with its tasks unchanged.
    ProgressDocument::Write(TaskList(type), *tasks);
    return true;
}

bool DatabaseManager::SumarUnoDailyTaskByIdIfStatements(int idDailyTask) {
    return ProgressDocument::Change<DailyTasks>(
        progress::kDressupTasksDocument, "SumarUnoDailyTaskByIdIfStatements",
        [&](DailyTasks& tasks) {
            for (auto& task : tasks.dailyTasks) {
                // Goes on searching instead of giving up, because ids may repeat in this list: if
                // the first task 7 is claimed and the second stands at 1 of 5, the second goes to
                // 2.
                if (task.idDailyTask != idDailyTask || task.reclamado || Complete(task)) continue;
                progress::AddOne(task.progresoActual);
                // One call counts for one task, even when several still qualify.
                break;
            }
        });
}

bool DatabaseManager::IsAtLeastOneTaskCompleted(TypeDailyTask type) const {
    auto tasks = ProgressDocument::Read<DailyTasks>(TaskList(type), "IsAtLeastOneTaskCompleted");
    if (!tasks) return false;
    // Claimed tasks are left out, so true means a finished task is still waiting to be claimed.
    return std::any_of(tasks->dailyTasks.begin(), tasks->dailyTasks.end(),
                       [](const DailyTask& task) { return !task.reclamado && Complete(task); });
}

bool DatabaseManager::ReclamarDailyTask(int idDailyTask, TypeDailyTask type) {
    return ProgressDocument::Change<DailyTasks>(
        TaskList(type), "ReclamarDailyTask", [&](DailyTasks& tasks) {
            // Progress is not tested here, so a caller that wants only finished tasks claimed must
            // check first. Claiming again replaces the earlier time.
            auto* task = FindTask(tasks, idDailyTask);
            if (!task) return;
            task->reclamado = true;
            // This text must stay in a form that DateTime::TryParse reads, or the claim time can't
            // be fetched later.
            task->fechaReclamado = engine::DateTime::UtcNow().ToString();
        });
}

bool DatabaseManager::RestablecerDailyTasks(TypeDailyTask type) {
    return ProgressDocument::Change<DailyTasks>(TaskList(type), "RestablecerDailyTasks",
                                                [](DailyTasks& tasks) {
                                                    // The old claim time does no harm once the flag is
                                                    // down, because ObtenerFechaReclamadoDailyTask skips
                                                    // unclaimed tasks.
                                                    for (auto& task : tasks.dailyTasks) {
                                                        task.progresoActual = 0;
                                                        task.reclamado = false;
                                                    }
                                                });
}

std::optional<engine::DateTime> DatabaseManager::ObtenerFechaReclamadoDailyTask(
    TypeDailyTask type) const {
    auto tasks =
        ProgressDocument::Read<DailyTasks>(TaskList(type), "ObtenerFechaReclamadoDailyTask");
    if (!tasks) return std::nullopt;
    // This start value is what the caller gets when no task is claimed.
    engine::DateTime claimed = engine::DateTime::UtcNow();
    for (const auto& task : tasks->dailyTasks) {
        if (!task.reclamado) continue;
        // Our own stamp, or the invariant "MM/dd/yyyy[ HH:mm:ss]" of older lists.
        auto time = engine::DateTime::TryParse(TextOrEmpty(task.fechaReclamado));
        if (!time) {
            engine::Log::Error("DatabaseManager.ObtenerFechaReclamadoDailyTask: the claim time \"" +
                               TextOrEmpty(task.fechaReclamado) + "\" of task " +
                               std::to_string(task.idDailyTask) + " does not read");
            // One bad time ends the search, even if earlier tasks gave a good one.
            return std::nullopt;
        }
        // Later tasks overwrite earlier ones without comparing times: claims at 10:00 and then
        // 09:00 in list order give 09:00.
        claimed = *time;
    }
    return claimed;
}
