#pragma once
// An app with a local HTTP server, and frames stepped until something
// arrives (bounded in real time: the server answers on its own threads).

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "tests/support/AppFixture.h"
#include "tests/support/TestHttpServer.h"

namespace tofflins::test {

class HttpAppFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(server.Start());
    }

    bool StepUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Steps a few frames with the server given time to answer, for checks
    // that something does not happen.
    void StepAWhile(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    TestHttpServer server;
};

// Holds server handlers until the test lets a number of them through: the
// n-th request to arrive (from 0) waits until more than n are allowed.
class Gate {
public:
    ~Gate() { Allow(1 << 30); }
    void Wait() {
        std::unique_lock lock(mutex_);
        int ticket = arrived_++;
        changed_.wait(lock, [&] { return ticket < allowed_; });
    }
    void Allow(int count) {
        {
            std::lock_guard lock(mutex_);
            allowed_ = count;
        }
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int arrived_ = 0;
    int allowed_ = 0;
};

}  // namespace tofflins::test
