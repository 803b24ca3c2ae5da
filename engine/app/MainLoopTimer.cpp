/*
 * Keeps a process-wide list of armed timers and fires those whose deadline has passed. Start puts
 * a timer on the list, Stop and expiry take it off, and running_ tells whether it is there, so no
 * timer is listed twice.
 */
#include "engine/app/MainLoopTimer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
std::vector<MainLoopTimer*>& Armed() {
    static std::vector<MainLoopTimer*> timers;
    return timers;
}
}  // namespace

MainLoopTimer::MainLoopTimer(std::function<void()> onExpired) : onExpired_(std::move(onExpired)) {}

MainLoopTimer::~MainLoopTimer() {
    Stop();
}

void MainLoopTimer::Start(double milliseconds) {
    deadline_ = Time::realtimeSinceStartup + milliseconds / 1000.0;
    if (!running_) Armed().push_back(this);
    running_ = true;
}

void MainLoopTimer::Stop() {
    if (!running_) return;
    running_ = false;
    std::erase(Armed(), this);
}

void MainLoopTimer::Poll(double realTimeSeconds) {
    if (!running_ || realTimeSeconds < deadline_) return;
    // Disarmed before the handler runs, so the handler may call Start to arm it again.
    Stop();
    World::SafeCall(nullptr, "MainLoopTimer", onExpired_);
}

void MainLoopTimer::PollAll(double realTimeSeconds) {
    // Handlers may start, stop or destroy timers, so this walks a copy and looks each pointer up
    // in the live list before using it.
    auto copy = Armed();
    for (MainLoopTimer* t : copy)
        if (std::find(Armed().begin(), Armed().end(), t) != Armed().end()) t->Poll(realTimeSeconds);
}

// Must run before the clock is zeroed: a deadline at 12.5 s with the clock at 12 s becomes 0.5 s.
void MainLoopTimer::RestartClock() {
    // A new run starts its real time at zero; armed deadlines move with it.
    for (MainLoopTimer* t : Armed()) t->deadline_ -= Time::realtimeSinceStartup;
}

}  // namespace engine
