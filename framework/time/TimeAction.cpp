/*
 * Wraps a callable in shared ownership; an empty one leaves call_ null, so invoking does nothing.
 */
#include "framework/time/TimeAction.h"

namespace Quorlin::TimeManager {

TimeAction::TimeAction(std::function<void()> call, int) {
    if (call) call_ = std::make_shared<const std::function<void()>>(std::move(call));
}

void TimeAction::operator()() const {
    if (call_) (*call_)();
}

}  // namespace Quorlin::TimeManager
