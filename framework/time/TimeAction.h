#pragma once
// An action handed to the time manager. Copies share one identity, so the
// copy kept by a caller names the same action as the one it scheduled, and
// RemoveActiveTask can find it. An empty action does nothing and is ignored.

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Quorlin::TimeManager {

class TimeAction {
public:
    TimeAction() = default;
    // Implicit, so a lambda can be passed where an action is taken.
    template <class Call>
    requires std::invocable<Call&> &&
        (!std::same_as<std::decay_t<Call>, TimeAction>)TimeAction(Call&& call)
        : TimeAction(std::function<void()>(std::forward<Call>(call)), 0) {}

    void operator()() const;
    explicit operator bool() const { return call_ != nullptr; }
    bool operator==(const TimeAction& other) const { return call_ == other.call_; }
    size_t Hash() const { return std::hash<const void*>{}(call_.get()); }

private:
    TimeAction(std::function<void()> call, int);

    std::shared_ptr<const std::function<void()>> call_;
};

}  // namespace Quorlin::TimeManager

template <>
struct std::hash<Quorlin::TimeManager::TimeAction> {
    size_t operator()(const Quorlin::TimeManager::TimeAction& action) const noexcept {
        return action.Hash();
    }
};
