#pragma once
// A one-shot timer whose callback runs on a worker thread (shared by all
// timers), not on the main loop: callers usually just Post to a
// MainThreadQueue from it. Start again to restart the countdown.
// Destroying the timer cancels it and waits for a callback already running.

#include <chrono>
#include <functional>
#include <memory>

#include "engine/threads/TimerThread.h"

namespace engine {

class WorkerTimer {
public:
    explicit WorkerTimer(std::shared_ptr<TimerThread> thread = TimerThread::Shared());
    ~WorkerTimer();
    WorkerTimer(const WorkerTimer&) = delete;
    WorkerTimer& operator=(const WorkerTimer&) = delete;

    // Arms the timer; a countdown in progress is replaced.
    void Start(std::chrono::milliseconds delay, std::function<void()> callback);
    // The callback will not run (one already running finishes on its own).
    void Cancel();
    // True from Start until the callback begins, or until Cancel.
    bool Running() const;

private:
    std::shared_ptr<TimerThread> thread_;
    TimerThread::TimerId id_;
};

}  // namespace engine
