/*
 * Checks one-shot timers whose callbacks run on a worker thread that the timers share by default.
 * Record gathers the callbacks' names under a lock, and the test thread waits on it instead of
 * sleeping for a guessed time. Order matters throughout: a later callback on the same worker
 * proves that earlier ones are over. The last two tests cover destroying a timer while its
 * callback runs, from another thread and from the callback itself.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/threads/WorkerTimer.h"

using engine::WorkerTimer;
using namespace std::chrono_literals;

namespace {

// A limit for failing runs; waits end as soon as their condition holds.
constexpr auto kPatience = 10s;

// Callbacks record their names; Wait blocks until `count` have.
class Record {
public:
    // The callback keeps a pointer to this Record, so the tests declare the Record before their
    // timers and it is destroyed after them.
    std::function<void()> Add(std::string name) {
        return [this, name] {
            std::lock_guard lock(mutex_);
            names_.push_back(name);
            changed_.notify_all();
        };
    }
    std::vector<std::string> Wait(size_t count) {
        std::unique_lock lock(mutex_);
        // A timeout is not reported: the names so far are returned, and the caller's comparison
        // fails instead of hanging.
        changed_.wait_for(lock, kPatience, [&] { return names_.size() >= count; });
        return names_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> names_;
};

TEST(WorkerTimer, FiresOnceOnAWorkerThreadInDeadlineOrder) {
    Record record;
    WorkerTimer late, early, middle;
    std::promise<std::thread::id> where;
    late.Start(80ms, record.Add("late"));
    early.Start(0ms, [&, add = record.Add("early")] {
        where.set_value(std::this_thread::get_id());
        add();
    });
    middle.Start(40ms, record.Add("middle"));
    EXPECT_TRUE(late.Running());
    EXPECT_EQ(record.Wait(3), (std::vector<std::string>{"early", "middle", "late"}));
    EXPECT_NE(where.get_future().get(), std::this_thread::get_id());
    // Wait can wake before the last callback has returned, so this relies on Running turning false
    // before the callback starts.
    EXPECT_FALSE(late.Running());
    EXPECT_FALSE(early.Running());
}

// The shared worker serves deadlines in order, so once a later timer has
// fired, an earlier one that was going to fire has fired too.
TEST(WorkerTimer, CancelledRestartedAndDestroyedTimersDoNotFire) {
    Record record;
    WorkerTimer cancelled, restarted, sentinel;
    auto destroyed = std::make_unique<WorkerTimer>();
    cancelled.Start(200ms, record.Add("cancelled"));
    restarted.Start(200ms, record.Add("first start"));
    destroyed->Start(200ms, record.Add("destroyed"));
    cancelled.Cancel();
    EXPECT_FALSE(cancelled.Running());
    restarted.Start(300ms, record.Add("restarted"));
    destroyed.reset();
    sentinel.Start(400ms, record.Add("sentinel"));
    // A timer that wrongly fired at 200ms would be recorded ahead of the 300ms and 400ms ones and
    // change this list.
    EXPECT_EQ(record.Wait(2), (std::vector<std::string>{"restarted", "sentinel"}));
}

TEST(WorkerTimer, ACallbackMayRestartItsOwnTimerAndThrowingIsLogged) {
    engine::ScopedLogCapture logs;
    Record record;
    WorkerTimer timer;
    std::atomic<int> runs{0};
    std::function<void()> tick = [&] {
        // Runs 1 and 2 restart the timer and then throw, so the exception must not undo the
        // restart. Run 3 only throws.
        if (++runs < 3) timer.Start(1ms, tick);
        throw std::runtime_error("tick " + std::to_string(runs.load()));
    };
    timer.Start(1ms, tick);
    WorkerTimer after;
    // Started once the third tick has run, so it fires after it.
    std::thread([&] {
        while (runs < 3) std::this_thread::sleep_for(1ms);
        after.Start(0ms, record.Add("after"));
    }).join();
    // Both timers share a worker, so once "after" is recorded the third callback has ended and its
    // exception has been logged.
    record.Wait(1);
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error, "Exception in timer callback: tick 3"));
}

TEST(WorkerTimer, DestroyingWaitsForARunningCallback) {
    std::promise<void> started;
    std::promise<void> release;
    std::atomic<bool> finished{false};
    // A worker of its own, so that RemovalsWaiting counts this timer and none from elsewhere.
    auto thread = std::make_shared<engine::TimerThread>();
    auto timer = std::make_unique<WorkerTimer>(thread);
    // The future is shared because std::function needs a copyable callable, and a plain future can
    // only be moved.
    timer->Start(0ms, [&, gate = release.get_future().share()] {
        started.set_value();
        gate.wait();
        // Widens the gap between release and finish, so a reset that did not wait would read
        // finished as false.
        std::this_thread::sleep_for(5ms);
        finished = true;
    });
    started.get_future().wait();
    std::atomic<bool> finishedWhenDestroyed{false};
    std::thread destroyer([&] {
        timer.reset();
        finishedWhenDestroyed = finished.load();
    });
    // Released only once the destroyer waits for the callback.
    while (thread->RemovalsWaiting() == 0) std::this_thread::yield();
    release.set_value();
    destroyer.join();
    EXPECT_TRUE(finishedWhenDestroyed);
}

TEST(WorkerTimer, ACallbackMayDestroyItsOwnTimer) {
    auto timer = std::make_unique<WorkerTimer>();
    std::promise<void> done;
    timer->Start(0ms, [&] {
        // Runs on the worker, where waiting for the running callback would deadlock. The lambda
        // still uses its captures afterwards, so the callable has to outlive its timer.
        timer.reset();
        done.set_value();
    });
    EXPECT_EQ(done.get_future().wait_for(kPatience), std::future_status::ready);
    EXPECT_FALSE(timer);
}

}  // namespace
