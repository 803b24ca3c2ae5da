/*
 * Steps the game by a fixed 1/60 s per frame until it quits or a limit is reached, and draws only
 * when a screenshot is asked for.
 */
#include "app/HeadlessFrontEnd.h"

#include <chrono>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"

namespace app {

void HeadlessFrontEnd::Run(const RunLimits& limits) {
    constexpr double kFrame = 1.0 / 60.0;
    auto next = std::chrono::steady_clock::now();
    long frame = 0;
    double elapsed = 0;
    while (!app_.quitRequested() && !limits.Reached(frame, elapsed)) {
        app_.Step(kFrame);
        ++frame;
        // Counts game time, not real time: a limit of 2 seconds ends after 120 steps however long
        // they took.
        elapsed += kFrame;
        // The deadline advances from the previous one, not from now, so after a slow step the
        // following ones skip their sleep until they catch up.
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(kFrame));
        std::this_thread::sleep_until(next);
    }
}

bool HeadlessFrontEnd::WriteScreenshot(const std::string& file) {
    // The window's drawing path, on SDL's software renderer off-screen.
    engine::render::Renderer renderer;
    engine::Image frame = renderer.Render(engine::Screen::width(), engine::Screen::height());
    return engine::render::Screenshot::Write(frame, file);
}

}  // namespace app
