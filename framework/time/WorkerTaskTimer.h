#pragma once
// A task timer on the engine's worker-thread timers.

#include "engine/threads/WorkerTimer.h"
#include "framework/time/TaskTimer.h"

namespace Quorlin::TimeManager {

class WorkerTaskTimer : public TaskTimer {
public:
    void Start(std::chrono::milliseconds delay, std::function<void()> elapsed) override;
    void Stop() override;
    bool Running() const override;

private:
    engine::WorkerTimer timer_;
};

}  // namespace Quorlin::TimeManager
