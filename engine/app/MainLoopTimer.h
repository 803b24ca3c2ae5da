#pragma once
// A one-shot deadline on the main loop. Start() arms it for a span of real
// (unscaled) time; the running Application checks it every frame and calls
// the handler on the main loop once the span has passed. Restarting moves
// the deadline. With no Application running, a timer never fires.

#include <cstdint>
#include <functional>

namespace engine {

class MainLoopTimer {
public:
    explicit MainLoopTimer(std::function<void()> onExpired);
    ~MainLoopTimer();
    MainLoopTimer(const MainLoopTimer&) = delete;
    MainLoopTimer& operator=(const MainLoopTimer&) = delete;

    void Start(double milliseconds);
    void Stop();
    bool Running() const { return running_; }
    double DeadlineSeconds() const { return deadline_; }

    // Called by the Application once per frame with its real time.
    void Poll(double realTimeSeconds);
    static void PollAll(double realTimeSeconds);
    // Called when the Application resets its clock to zero.
    static void RestartClock();

private:
    std::function<void()> onExpired_;
    bool running_ = false;
    double deadline_ = 0;
};

}  // namespace engine
