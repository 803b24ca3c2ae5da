#pragma once
// Runs the game in a desktop window: each frame, the window's events, a step
// of the real frame time, and the frame's drawing (with the ad on screen, if
// any, over it), drawn and shown only when it differs from what the window
// shows. Nothing is drawn while the window is minimised or hidden; the game
// steps only as often as its picture is seen to change (FramePace), and input
// wakes it at once.

#include <chrono>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/ControlsFile.h"
#include "app/RunLimits.h"
#include "engine/render/DrawList.h"
#include "engine/render/RedrawGate.h"
#include "engine/render/Renderer.h"
#include "engine/window/FramePace.h"
#include "engine/window/SdlWindow.h"
#include "engine/window/WindowEvents.h"

namespace engine {
class Application;
}

namespace app {

class DesktopFrontEnd {
public:
    // None when no window can be opened (no display).
    static std::unique_ptr<DesktopFrontEnd> Open(engine::Application& app, const Options& options);
    ~DesktopFrontEnd();

    void Run(const RunLimits& limits);
    // Writes the last frame shown (built now when none was), drawn off-screen.
    bool WriteScreenshot(const std::string& file);
    long framesDrawn() const { return framesDrawn_; }

private:
    DesktopFrontEnd(engine::Application& app, std::unique_ptr<engine::window::SdlWindow> window);
    bool PumpEvents();  // true when there was any event
    void FollowWindowSize();
    void DrawFrame();
    using Clock = std::chrono::steady_clock;
    // Sleeps until `when`, or until an event comes.
    void WaitUntil(Clock::time_point when);

    engine::Application& app_;
    std::unique_ptr<engine::window::SdlWindow> window_;
    engine::window::WindowEvents events_;
    engine::render::Renderer renderer_;
    engine::render::DrawList list_;
    engine::render::RedrawGate gate_;
    std::unique_ptr<ControlsFile> controls_;  // only when a test asks for it
    long framesDrawn_ = 0;
    bool drewThisStep_ = false;
    engine::window::FramePace pace_;
};

}  // namespace app
