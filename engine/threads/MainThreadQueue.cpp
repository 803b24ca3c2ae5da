/*
 * A mutex-guarded list of actions that Post fills and Drain takes away whole, so no action runs
 * under the lock.
 */
#include "engine/threads/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

void RunGuarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in main-thread action: ") + e.what());
    } catch (...) {
        Log::Error("Exception in main-thread action: unknown exception");
    }
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> action) {
    // Calling an empty std::function would throw, so it is not queued.
    if (!action) return;
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // With the lock released after the swap, an action can call Post without deadlocking.
        batch.swap(actions_);
    }
    for (const auto& action : batch) RunGuarded(action);
    return batch.size();
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return actions_.size();
}

void MainThreadQueue::Clear() {
    // Declared before the lock, so the actions are destroyed after it is released and their
    // captures may use the queue.
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(actions_);
}

}  // namespace engine
