#pragma once
// When a run ends by itself: after a number of frames or seconds of game
// time, or when told to stop (Ctrl-C).

#include <csignal>
#include <optional>

namespace app {

struct RunLimits {
    std::optional<long> frames;
    std::optional<double> seconds;
    const volatile std::sig_atomic_t* stop = nullptr;

    bool Reached(long frame, double elapsed) const {
        if (stop && *stop) return true;
        if (frames && frame >= *frames) return true;
        return seconds && elapsed + 1e-9 >= *seconds;
    }
};

}  // namespace app
