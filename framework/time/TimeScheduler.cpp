/*
 * Runs a countdown whose end hands a guarded action to the caller, with Progress deciding later
 * whether it still runs.
 */
#include "framework/time/TimeScheduler.h"

namespace Quorlin::TimeManager {

TimeScheduler::~TimeScheduler() {
    // Waits for a callback still in RemoveTask; left to member order, guarded_ and hook_ would be
    // destroyed before the task.
    task.reset();
}

void TimeScheduler::Execute(TimeAction action, ITimeHandler* caller,
                            std::chrono::milliseconds delay) {
    _action = std::move(action);
    _caller = caller;
    progress_ = std::make_shared<Progress>();
    // Shares ownership of the progress, so a queued copy stays usable after this scheduler is gone
    // or executes again.
    guarded_ = TimeAction([progress = progress_, run = _action] {
        if (progress->revoked || progress->ran) return;
        progress->ran = true;
        run();
    });
    task = std::make_unique<TimeTask>();
    // Everything the timer's thread reads is set before the countdown starts.
    hook_ = task->taskComplete.Add([this](TimeTask* sender) { RemoveTask(sender); });
    task->Start(delay);
}

void TimeScheduler::RemoveTask(TimeTask* sender) {
    if (_caller) _caller->OnTimeUp(guarded_);
    sender->taskComplete.Remove(hook_);
}

void TimeScheduler::Revoke() {
    if (progress_) progress_->revoked = true;
    if (!task) return;
    if (task->Running()) task->Stop();
    task->taskComplete.Remove(hook_);
    task.reset();
}

bool TimeScheduler::Pending() const {
    return progress_ && !progress_->revoked && !progress_->ran;
}

}  // namespace Quorlin::TimeManager
