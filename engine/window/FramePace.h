#pragma once
// How long the window's loop waits before its next step, from what the last steps
// drew: a player sees only what is drawn, so the game steps as often as its picture
// is seen to change, and no more.
//  - input in the last half second, or a picture drawn on each of the last two steps
//    (something moving smoothly): the full rate, 60 steps a second;
//  - otherwise twice as often as pictures were drawn over the last second (a bar
//    filling a pixel at a time is drawn each time it has moved, a countdown each
//    second), and no less than 10 a second: a still screen sleeps a tenth of a second
//    between steps, and input (which the loop waits on meanwhile) wakes it at once.

#include <deque>

namespace engine::window {

class FramePace {
public:
    static constexpr double kFastest = 1.0 / 60.0;
    static constexpr double kSlowest = 1.0 / 10.0;
    static constexpr double kInputKeepsFast = 0.5;  // seconds
    static constexpr double kWindow = 1.0;          // seconds of drawing looked back on

    // A step at `now` (seconds) happened; it had input, it drew a picture.
    void Stepped(double now, bool input, bool drew);
    // Seconds until the next step.
    double interval() const;

private:
    std::deque<double> draws_;  // when pictures were drawn, within kWindow
    double lastInput_ = -1e9;
    double now_ = 0;
    int drawnInARow_ = 0;
};

}  // namespace engine::window
