// The window's loop steps as often as its picture is seen to change: smooth motion
// and input at the full rate, a slow change at twice its own rate, a still screen at
// the slowest.

#include <gtest/gtest.h>

#include "engine/window/FramePace.h"

namespace {

using engine::window::FramePace;

// Steps `pace` for `seconds` at its own intervals while the picture changes
// `changesPerSecond` times a second (0: never); a step draws when the picture changed
// since the step before. Returns the time reached.
double Play(FramePace& pace, double from, double seconds, double changesPerSecond) {
    double t = from;
    long shown = static_cast<long>(from * changesPerSecond);
    while (t < from + seconds) {
        long now = static_cast<long>(t * changesPerSecond);
        pace.Stepped(t, false, now != shown);
        shown = now;
        t += pace.interval();
    }
    return t;
}

TEST(FramePaceTest, StepsAsOftenAsThePictureIsSeenToChange) {
    FramePace pace;
    double t = Play(pace, 0, 2, 0);
    EXPECT_DOUBLE_EQ(pace.interval(), FramePace::kSlowest) << "a still screen sleeps longest";

    pace.Stepped(t, true, false);  // a tap
    EXPECT_DOUBLE_EQ(pace.interval(), FramePace::kFastest);
    t = Play(pace, t + FramePace::kFastest, 0.3, 0);
    EXPECT_DOUBLE_EQ(pace.interval(), FramePace::kFastest) << "still answering the tap";
    t = Play(pace, t, 2, 0);
    EXPECT_DOUBLE_EQ(pace.interval(), FramePace::kSlowest);

    t = Play(pace, t, 1, 1000);  // an animation starts: every step draws
    EXPECT_DOUBLE_EQ(pace.interval(), FramePace::kFastest);

    // A bar that moves a pixel 20 times a second steps about 40 times a second.
    t = Play(pace, t, 2, 20);
    EXPECT_NEAR(pace.interval(), 1.0 / 40, 1.0 / 200);
    // Drawn at most once a second (a countdown of whole seconds): the slowest pace.
    for (int second = 0; second < 3; ++second) {
        pace.Stepped(t, false, true);
        t = Play(pace, t + pace.interval(), 1, 0);
    }
    EXPECT_DOUBLE_EQ(pace.interval(), FramePace::kSlowest);
}

}  // namespace
