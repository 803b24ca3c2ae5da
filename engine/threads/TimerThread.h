#pragma once
// The one worker thread behind every WorkerTimer: a queue of deadlines
// served in order. Callbacks run here one at a time, so they should be short
// (most hand their work to a MainThreadQueue).

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

namespace engine {

class TimerThread {
public:
    using Clock = std::chrono::steady_clock;
    using TimerId = std::uint64_t;

    // Shared by all timers; started on first use, lives as long as the process.
    static std::shared_ptr<TimerThread> Shared();

    TimerThread();
    ~TimerThread();
    TimerThread(const TimerThread&) = delete;
    TimerThread& operator=(const TimerThread&) = delete;

    TimerId Add();
    // Disarms; also waits for a callback of this timer that is running, unless
    // called from that callback.
    void Remove(TimerId id);
    // (Re)arms the timer; a previous deadline is dropped.
    void Arm(TimerId id, Clock::duration delay, std::function<void()> callback);
    void Disarm(TimerId id);
    bool Armed(TimerId id) const;
    // How many Remove calls are waiting for a running callback to end.
    int RemovalsWaiting() const;

private:
    using Deadline = std::pair<Clock::time_point, std::uint64_t>;
    struct Slot {
        std::function<void()> callback;
        std::optional<Deadline> deadline;
    };

    void Run();
    // Under the lock: forgets the slot's deadline.
    void DropDeadline(Slot& slot);
    void RunCallback(TimerId id, std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable callbackDone_;
    std::map<Deadline, TimerId> queue_;
    std::unordered_map<TimerId, Slot> slots_;
    TimerId nextId_ = 0;
    std::uint64_t nextSequence_ = 0;
    std::optional<TimerId> running_;
    int removalsWaiting_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
