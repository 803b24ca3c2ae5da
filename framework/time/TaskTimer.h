#pragma once
// The one-shot timer behind a scheduled task. The game's runs use worker
// threads (WorkerTaskTimer); tests install timers they fire by hand.

#include <chrono>
#include <functional>
#include <memory>

namespace Quorlin::TimeManager {

class TaskTimer {
public:
    using Factory = std::function<std::unique_ptr<TaskTimer>()>;

    virtual ~TaskTimer() = default;
    // `elapsed` may run on any thread, once.
    virtual void Start(std::chrono::milliseconds delay, std::function<void()> elapsed) = 0;
    // After Stop the callback will not start; destroying the timer also
    // waits for a callback already running.
    virtual void Stop() = 0;
    virtual bool Running() const = 0;
};

}  // namespace Quorlin::TimeManager
