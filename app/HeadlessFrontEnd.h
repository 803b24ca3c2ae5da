#pragma once
// Runs the game with no window: frames of 1/60 s, paced to real time so
// timers and downloads behave as they would on a phone.

#include <string>

#include "app/RunLimits.h"

namespace engine {
class Application;
}

namespace app {

class HeadlessFrontEnd {
public:
    explicit HeadlessFrontEnd(engine::Application& app) : app_(app) {}

    void Run(const RunLimits& limits);
    // Draws the current frame off-screen at the screen's size and writes it.
    bool WriteScreenshot(const std::string& file);

private:
    engine::Application& app_;
};

}  // namespace app
