#pragma once
// One pending run of an action at a later time. The countdown runs on a
// task timer; when it ends, the handler is handed a guarded copy of the
// action, which it queues for the main loop. The guard is checked there, so
// a Revoke made before the queued action runs still stops it.
//
// Execute, Revoke and Pending are main-loop calls.

#include <chrono>
#include <memory>

#include "engine/core/Event.h"
#include "framework/time/ITimeHandler.h"
#include "framework/time/TimeAction.h"
#include "framework/time/TimeTask.h"

namespace Quorlin::TimeManager {

class TimeScheduler {
public:
    TimeScheduler() = default;
    ~TimeScheduler();
    TimeScheduler(const TimeScheduler&) = delete;
    TimeScheduler& operator=(const TimeScheduler&) = delete;

    void Execute(TimeAction action, ITimeHandler* caller, std::chrono::milliseconds delay);
    void Revoke();
    // Neither run nor revoked yet.
    bool Pending() const;
    const TimeAction& action() const { return _action; }

private:
    // Touched on the main loop only.
    struct Progress {
        bool revoked = false;
        bool ran = false;
    };

    // On the timer's thread.
    void RemoveTask(TimeTask* sender);

    TimeAction _action;
    ITimeHandler* _caller = nullptr;
    std::unique_ptr<TimeTask> task;
    std::shared_ptr<Progress> progress_;
    TimeAction guarded_;
    engine::ListenerId hook_ = 0;
};

}  // namespace Quorlin::TimeManager
