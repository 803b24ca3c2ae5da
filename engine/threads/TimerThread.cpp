/*
 * One worker thread sleeps until the earliest deadline, then runs that timer's callback with the
 * mutex released. Arm puts a deadline into the ordered queue and wakes the worker; Disarm and
 * Remove take it out again. A slot's deadline and its queue entry are set and dropped together
 * under the mutex, so each timer has at most one entry.
 */
#include "engine/threads/TimerThread.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<TimerThread> TimerThread::Shared() {
    // Never destroyed: timers in static storage may outlive any exit-time
    // teardown order.
    static auto* shared = new std::shared_ptr<TimerThread>(std::make_shared<TimerThread>());
    return *shared;
}

// thread_ is declared last in the class, so everything Run touches is constructed before the
// thread starts.
TimerThread::TimerThread() : thread_([this] { Run(); }) {}

TimerThread::~TimerThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // The last timer may be destroyed by a callback, on this very thread.
    if (thread_.get_id() == std::this_thread::get_id()) {
        thread_.detach();
    } else {
        thread_.join();
    }
}

TimerThread::TimerId TimerThread::Add() {
    std::lock_guard lock(mutex_);
    TimerId id = ++nextId_;
    slots_[id];
    return id;
}

void TimerThread::Remove(TimerId id) {
    // Declared before the lock so the callback's captures are destroyed after unlocking; their
    // destructors may call back into this class.
    std::function<void()> dropped;
    std::unique_lock lock(mutex_);
    auto slot = slots_.find(id);
    if (slot == slots_.end()) return;
    DropDeadline(slot->second);
    dropped = std::move(slot->second.callback);
    slots_.erase(slot);
    // The worker itself clears running_, so waiting here on that thread would never end.
    if (std::this_thread::get_id() == thread_.get_id()) return;
    ++removalsWaiting_;
    callbackDone_.wait(lock, [&] { return running_ != id; });
    --removalsWaiting_;
}

int TimerThread::RemovalsWaiting() const {
    std::lock_guard lock(mutex_);
    return removalsWaiting_;
}

void TimerThread::DropDeadline(Slot& slot) {
    if (slot.deadline) queue_.erase(*slot.deadline);
    slot.deadline.reset();
}

void TimerThread::Arm(TimerId id, Clock::duration delay, std::function<void()> callback) {
    std::function<void()> replaced;
    {
        std::lock_guard lock(mutex_);
        auto slot = slots_.find(id);
        // Arming a removed timer does nothing.
        if (slot == slots_.end()) return;
        DropDeadline(slot->second);
        // The sequence number keeps keys unique and serves equal times in arming order: of two
        // timers due at the same instant, number 7 runs before number 8.
        Deadline deadline{Clock::now() + delay, ++nextSequence_};
        queue_.emplace(deadline, id);
        slot->second.deadline = deadline;
        replaced = std::exchange(slot->second.callback, std::move(callback));
    }
    // The new deadline may be earlier than the one the worker is sleeping towards.
    wake_.notify_all();
}

void TimerThread::Disarm(TimerId id) {
    std::function<void()> dropped;
    std::lock_guard lock(mutex_);
    auto slot = slots_.find(id);
    if (slot == slots_.end()) return;
    DropDeadline(slot->second);
    dropped = std::move(slot->second.callback);
}

bool TimerThread::Armed(TimerId id) const {
    std::lock_guard lock(mutex_);
    auto slot = slots_.find(id);
    return slot != slots_.end() && slot->second.deadline.has_value();
}

void TimerThread::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (queue_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto next = queue_.begin();
        // A copy: the entry may be dropped while this thread waits.
        Clock::time_point due = next->first.first;
        if (due > Clock::now()) {
            wake_.wait_until(lock, due);
            // Start over after any wake: the queue may have changed, or the wake may be spurious.
            continue;
        }
        TimerId id = next->second;
        queue_.erase(next);
        RunCallback(id, lock);
    }
}

void TimerThread::RunCallback(TimerId id, std::unique_lock<std::mutex>& lock) {
    // A queued id always has a slot, as Remove drops both. The reference must not be used after
    // unlocking, since the callback may remove its own timer.
    Slot& slot = slots_.at(id);
    slot.deadline.reset();
    std::function<void()> callback = std::move(slot.callback);
    running_ = id;
    lock.unlock();
    try {
        if (callback) callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in timer callback: ") + e.what());
    } catch (...) {
        Log::Error("Exception in timer callback: unknown exception");
    }
    // Destroys the captures while still unlocked and before running_ is cleared, so a waiting
    // Remove returns only once they are gone.
    callback = nullptr;
    lock.lock();
    running_.reset();
    callbackDone_.notify_all();
}

}  // namespace engine
