#pragma once
// Runs the game in a desktop window: each frame, the window's events, a step
// of the real frame time, the frame drawn at the window's size (with the ad
// on screen, if any, over it) and shown.

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/RunLimits.h"
#include "engine/image/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/WindowEvents.h"

namespace engine {
class Application;
}

namespace app {

class DesktopFrontEnd {
public:
    // None when no window can be opened (no display).
    static std::unique_ptr<DesktopFrontEnd> Open(engine::Application& app, const Options& options);

    void Run(const RunLimits& limits);
    // Writes the last frame shown (drawn now when none was).
    bool WriteScreenshot(const std::string& file);

private:
    DesktopFrontEnd(engine::Application& app, std::unique_ptr<engine::render::SdlWindow> window);
    void PumpEvents();
    void FollowWindowSize();
    void DrawFrame();

    engine::Application& app_;
    std::unique_ptr<engine::render::SdlWindow> window_;
    engine::render::WindowEvents events_;
    engine::render::Renderer renderer_;
    engine::Image frame_;
};

}  // namespace app
