/*
 * Runs routines nested in one another and records what a suspended routine is waiting for. Each
 * wait object's constructor sets up its condition, and co_await then copies it into the routine's
 * promise through WaitAwaiter::await_suspend. A Routine owns its coroutine frame until it is moved
 * from or Release gives the handle away.
 */
#include "engine/routine/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("Exception in a routine of " + (ownerName.empty() ? std::string("?") : ownerName) +
               ": " + what);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    auto& child = handle_.promise();
    child.parent = parent;
    // Set before the first resume, so that an exception in the child's first step is already
    // logged under the parent's owner.
    child.ownerName = parent.promise().ownerName;
    // A nested routine also runs at once up to its first wait; one that ends
    // there lets the parent go straight on.
    handle_.resume();
    if (child.done) return false;
    parent.promise().child = handle_;
    return true;
}

namespace {
long FrameStamp(ResumePhase phase) {
    return phase == ResumePhase::FixedUpdate ? Time::fixedStepCount : Time::frameCount;
}
}  // namespace

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    // Fixed steps and frames are counted apart, so the stamp compares only with the counter of its
    // own phase.
    wait.suspendedFrame = FrameStamp(wait.phase);
    h.promise().wait = wait;
}

WaitForSeconds::WaitForSeconds(double seconds) {
    // The deadline counts from the making of the wait object: 0.5 seconds made at time 10 ends at
    // 10.5.
    double until = Time::time + seconds;
    wait.ready = [until] { return Time::time >= until; };
}

WaitForSecondsRealtime::WaitForSecondsRealtime(double seconds) {
    double until = Time::realtimeSinceStartup + seconds;
    wait.ready = [until] { return Time::realtimeSinceStartup >= until; };
}

WaitUntil::WaitUntil(std::function<bool()> condition) {
    wait.ready = std::move(condition);
}

WaitWhile::WaitWhile(std::function<bool()> condition) {
    wait.ready = [c = std::move(condition)] { return !c(); };
}

WaitForAsync::WaitForAsync(std::shared_ptr<AsyncOperation> operation) {
    // A null operation counts as finished.
    wait.ready = [op = std::move(operation)] { return !op || op->IsDone(); };
}

}  // namespace engine
