#pragma once
// One countdown on a task timer. When it runs out (on the timer's thread)
// the task raises taskComplete with itself as the sender.

#include <chrono>
#include <memory>

#include "engine/core/Event.h"
#include "framework/time/TaskTimer.h"

namespace Quorlin::TimeManager {

class TimeTask {
public:
    TimeTask();
    ~TimeTask();
    TimeTask(const TimeTask&) = delete;
    TimeTask& operator=(const TimeTask&) = delete;

    // Worker-thread timers unless a factory is set (none restores them).
    static void SetTimerFactory(TaskTimer::Factory factory);

    engine::Event<TimeTask*> taskComplete;

    void Start(std::chrono::milliseconds interval);
    void Stop();
    bool Running() const;

private:
    void TimerElapsed();

    std::unique_ptr<TaskTimer> timer;
};

}  // namespace Quorlin::TimeManager
