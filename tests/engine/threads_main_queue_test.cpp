/*
 * Checks a queue that takes actions from any thread and runs them on the thread that calls Drain.
 * Drain returns how many actions it ran, and the tests use that count to tell one batch from the
 * next. Actions posted during a drain are left for the following one, and an exception ends its
 * own action but not the batch.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/threads/MainThreadQueue.h"

using engine::MainThreadQueue;

namespace {

TEST(MainThreadQueue, RunsInPostingOrderAndLaterPostsWaitForTheNextDrain) {
    MainThreadQueue queue;
    std::vector<std::string> ran;
    queue.Post([&] { ran.push_back("a"); });
    queue.Post([&] {
        ran.push_back("b");
        // Left pending by the first drain, which therefore returns 3, so an action that posts
        // itself again cannot keep one drain going forever.
        queue.Post([&] { ran.push_back("posted by b"); });
    });
    queue.Post([&] { ran.push_back("c"); });
    EXPECT_EQ(queue.Drain(), 3u);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(queue.Pending(), 1u);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(ran.back(), "posted by b");
    EXPECT_EQ(queue.Drain(), 0u);
}

TEST(MainThreadQueue, AThrowingActionIsLoggedAndTheRestStillRun) {
    engine::ScopedLogCapture logs;
    MainThreadQueue queue;
    int ran = 0;
    queue.Post([&] { ++ran; });
    queue.Post([] { throw std::runtime_error("disk on fire"); });
    // An int is not a std::exception and has no message, hence the "unknown exception" text below.
    queue.Post([] { throw 42; });
    queue.Post([&] { ++ran; });
    queue.Drain();
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(
        logs->Contains(engine::LogLevel::Error, "Exception in main-thread action: disk on fire"));
    EXPECT_TRUE(logs->Contains(engine::LogLevel::Error,
                               "Exception in main-thread action: unknown exception"));
}

TEST(MainThreadQueue, PostsFromManyThreadsEachRunOnceOnTheDrainingThread) {
    MainThreadQueue queue;
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> counts(400, 0);
    bool allOnMain = true;
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < 100; ++i) {
                // The slot number is copied now because i moves on before the action runs. Thread
                // 2 with i at 5 gets slot 205, so no two posts share a slot.
                queue.Post([&, n = t * 100 + i] {
                    ++counts[n];
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                });
            }
        });
    }
    size_t ran = 0;
    // Draining overlaps with posting and may find nothing, so the loop counts actions instead of
    // drains. The counts need no lock, since the actions run on this thread.
    while (ran < counts.size()) {
        ran += queue.Drain();
        std::this_thread::yield();
    }
    for (auto& p : posters) p.join();
    EXPECT_EQ(queue.Drain(), 0u);
    EXPECT_EQ(counts, std::vector<int>(400, 1));
    EXPECT_TRUE(allOnMain);
}

}  // namespace
