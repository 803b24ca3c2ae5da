/*
 * Forwards each call of the task-timer interface to one engine worker timer, which alone holds the
 * running state.
 */
#include "framework/time/WorkerTaskTimer.h"

namespace Quorlin::TimeManager {

void WorkerTaskTimer::Start(std::chrono::milliseconds delay, std::function<void()> elapsed) {
    timer_.Start(delay, std::move(elapsed));
}

void WorkerTaskTimer::Stop() {
    timer_.Cancel();
}

bool WorkerTaskTimer::Running() const {
    return timer_.Running();
}

}  // namespace Quorlin::TimeManager
