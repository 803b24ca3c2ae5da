#pragma once
// Frame-stepped routines as C++20 coroutines. A component starts one with
// StartCoroutine(MyRoutine()); the routine runs at once up to its first
// co_await, then the engine resumes it when its wait is over:
//
//   engine::Routine Blink() {
//       co_await engine::WaitForSeconds(0.5f);
//       co_await engine::NextFrame{};
//       co_await OtherRoutine();          // nested: waits until it ends
//   }
//
// A routine stops with its owner (disabled or destroyed), only ever between
// two steps. An exception escaping a step is logged and ends that routine.

#include <coroutine>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Component;
struct Liveness;
class AsyncOperation;

// When the engine looks at a suspended routine again.
enum class ResumePhase { Update, FixedUpdate, EndOfFrame };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Wait {
        ResumePhase phase = ResumePhase::Update;
        std::function<bool()> ready;  // empty: ready at the next resume of its phase
        long suspendedFrame = -1;
    };

    struct promise_type {
        Wait wait;
        bool done = false;
        Handle child;   // a nested routine this one waits for
        Handle parent;  // set while nested
        std::string ownerName;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine from another routine runs it nested.
    bool await_ready() const noexcept { return !handle_ || handle_.promise().done; }
    bool await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Base of the engine's wait objects.
struct WaitAwaiter {
    Routine::Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

struct NextFrame : WaitAwaiter {
    NextFrame() {}
};
struct WaitForFixedUpdate : WaitAwaiter {
    WaitForFixedUpdate() { wait.phase = ResumePhase::FixedUpdate; }
};
struct WaitForEndOfFrame : WaitAwaiter {
    WaitForEndOfFrame() { wait.phase = ResumePhase::EndOfFrame; }
};
// Scaled game time.
struct WaitForSeconds : WaitAwaiter {
    explicit WaitForSeconds(double seconds);
};
// Unscaled real time.
struct WaitForSecondsRealtime : WaitAwaiter {
    explicit WaitForSecondsRealtime(double seconds);
};
struct WaitUntil : WaitAwaiter {
    explicit WaitUntil(std::function<bool()> condition);
};
struct WaitWhile : WaitAwaiter {
    explicit WaitWhile(std::function<bool()> condition);
};
// Waits for an asynchronous operation (a scene load, a web request...).
struct WaitForAsync : WaitAwaiter {
    explicit WaitForAsync(std::shared_ptr<AsyncOperation> operation);
};

// Anything that finishes later and can be waited on.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
    virtual float Progress() const { return IsDone() ? 1.0f : 0.0f; }
};

}  // namespace engine
