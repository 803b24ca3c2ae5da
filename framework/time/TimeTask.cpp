#include "framework/time/TimeTask.h"

#include "framework/time/WorkerTaskTimer.h"

namespace Quorlin::TimeManager {

namespace {

// A test seam, not game state: a new run keeps it.
TaskTimer::Factory& Factory() {
    static TaskTimer::Factory factory;
    return factory;
}

std::unique_ptr<TaskTimer> MakeTimer() {
    if (const auto& factory = Factory()) return factory();
    return std::make_unique<WorkerTaskTimer>();
}

}  // namespace

TimeTask::TimeTask() : timer(MakeTimer()) {}

// The timer goes first: its destructor waits for a countdown that is
// finishing, which still reads taskComplete.
TimeTask::~TimeTask() {
    timer.reset();
}

void TimeTask::SetTimerFactory(TaskTimer::Factory factory) {
    Factory() = std::move(factory);
}

void TimeTask::Start(std::chrono::milliseconds interval) {
    timer->Start(interval, [this] { TimerElapsed(); });
}

void TimeTask::Stop() {
    timer->Stop();
}

bool TimeTask::Running() const {
    return timer->Running();
}

void TimeTask::TimerElapsed() {
    taskComplete.Invoke(this);
}

}  // namespace Quorlin::TimeManager
