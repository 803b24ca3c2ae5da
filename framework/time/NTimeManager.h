#pragma once
// Game time, and work handed to the main loop. A component on the app
// root's object.
//
// Game time is the clock's time shifted by a restored QA snapshot (the
// preferences "SnapShotDateTime"/"SnapShotRealTime") and by the QA offset.
// ExecuteInUpdate and OnTimeUp may be called from any thread: they queue an
// action that the manager runs on its next frame. Everything else is for
// the main loop. Scheduled actions count down on task timers and come back
// through the same queue.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/scene/Component.h"
#include "framework/time/ITimeHandler.h"
#include "framework/time/TimeAction.h"
#include "framework/time/TimeConfiguration.h"
#include "framework/time/TimeScheduler.h"

namespace Quorlin::TimeManager {

class NTimeManager : public engine::Component, public ITimeHandler {
    ENGINE_COMPONENT("Quorlin.TimeManager.NTimeManager")

    static constexpr const char* assetPath = "TimeConfig/TimeConfig";
    static constexpr const char* kSnapShotDateTimeKey = "SnapShotDateTime";
    static constexpr const char* kSnapShotRealTimeKey = "SnapShotRealTime";

    ~NTimeManager() override;

    static engine::DateTime CurrentTime();
    // Game date (midnight).
    static engine::DateTime Today();
    // The restored snapshot's game time; MinValue when none is restored.
    static engine::DateTime SnapShotTime();
    // The clock time when the snapshot was restored; the clock's now when none is.
    static engine::DateTime SnapShotRealTime();
    static engine::TimeSpan OverwrittenTime();
    // The QA offset; zero at the start of every run, never stored.
    static void OverwriteCurrentTime(engine::TimeSpan offset);
    // Loaded on first use; the defaults (logged) when the asset is missing.
    static const TimeConfiguration& Config();

    int DayLenght() const;
    // Any thread. An empty action is ignored.
    void ExecuteInUpdate(TimeAction action);
    // Runs the action on the main loop once game time reaches the date; at
    // once, inside this call, when it already has.
    void ScheduleNewTask(TimeAction action, engine::DateTime dateOfExecution);
    // Cancels every pending schedule of the action, including one whose
    // countdown ended but which has not run yet.
    void RemoveActiveTask(const TimeAction& action);
    // Any thread.
    void OnTimeUp(TimeAction action) override;

    // Schedules not yet run or cancelled.
    size_t PendingTasks() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void RunBatch();
    void DropFinishedTasks();

    std::vector<TimeAction> actionCopiedQueueUpdateFunc;
    std::unordered_map<TimeAction, std::vector<std::unique_ptr<TimeScheduler>>> tasks;
};

}  // namespace Quorlin::TimeManager
