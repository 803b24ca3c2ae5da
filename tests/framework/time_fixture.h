#pragma once
// Time-manager tests: an app whose "App" object carries the time manager,
// and task timers that fire only when a test moves the date past them (on a
// thread of their own, as the worker timers would).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/core/WallClock.h"
#include "engine/scene/GameObject.h"
#include "framework/time/NTimeManager.h"
#include "framework/time/TaskTimer.h"
#include "framework/time/TimeTask.h"
#include "tests/support/AppFixture.h"

namespace tofflins::test {

class ManualTaskTimers {
public:
    ManualTaskTimers() {
        Quorlin::TimeManager::TimeTask::SetTimerFactory(
            [this] { return std::make_unique<Timer>(*this); });
    }
    ~ManualTaskTimers() { Quorlin::TimeManager::TimeTask::SetTimerFactory(nullptr); }

    // Runs, on another thread, every countdown the wall clock has passed.
    void FireDue() {
        std::vector<std::function<void()>> due;
        {
            std::lock_guard hold(mutex_);
            int64_t now = engine::WallClock::Current()->UtcTicks();
            for (Timer* timer : timers_) {
                if (timer->running && timer->deadline <= now) {
                    timer->running = false;
                    due.push_back(timer->elapsed);
                }
            }
        }
        std::thread([&due] {
            for (auto& elapsed : due) elapsed();
        }).join();
    }

    // Delays asked of the timers so far, in milliseconds.
    std::vector<int64_t> delays() {
        std::lock_guard hold(mutex_);
        return delays_;
    }

private:
    struct Timer : Quorlin::TimeManager::TaskTimer {
        explicit Timer(ManualTaskTimers& owner) : owner(owner) {
            std::lock_guard hold(owner.mutex_);
            owner.timers_.push_back(this);
        }
        ~Timer() override {
            std::lock_guard hold(owner.mutex_);
            std::erase(owner.timers_, this);
        }
        void Start(std::chrono::milliseconds delay, std::function<void()> callback) override {
            std::lock_guard hold(owner.mutex_);
            owner.delays_.push_back(delay.count());
            deadline = engine::WallClock::Current()->UtcTicks() +
                       delay.count() * engine::TimeSpan::TicksPerMillisecond;
            elapsed = std::move(callback);
            running = true;
        }
        void Stop() override {
            std::lock_guard hold(owner.mutex_);
            running = false;
        }
        bool Running() const override {
            std::lock_guard hold(owner.mutex_);
            return running;
        }

        ManualTaskTimers& owner;
        int64_t deadline = 0;
        std::function<void()> elapsed;
        bool running = false;
    };

    std::mutex mutex_;
    std::vector<Timer*> timers_;
    std::vector<int64_t> delays_;
};

class TimeManagerTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        CreateManager();
    }

    void CreateManager() {
        manager_ =
            engine::GameObject::Create("App")->AddComponent<Quorlin::TimeManager::NTimeManager>();
        StepFrames(1);
    }

    Quorlin::TimeManager::NTimeManager& manager() { return *manager_; }

    // Moves the date on, lets the due timers fire and runs one frame.
    void Pass(engine::TimeSpan span) {
        AdvanceDate(span);
        timers_.FireDue();
        StepFrames(1);
    }

    ManualTaskTimers timers_;

private:
    Quorlin::TimeManager::NTimeManager* manager_ = nullptr;
};

}  // namespace tofflins::test
