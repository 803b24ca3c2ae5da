#include "app/DesktopFrontEnd.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "engine/ads/AdService.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screenshot.h"
#include "engine/window/AdOverlay.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;
constexpr double kLongestFrame = 0.25;  // a stall (a dragged window) is not played as game time
// A screen that has shown the same picture for half a second, with no input, steps at half
// the rate until its picture changes or the player touches it: nothing moves to be seen.
constexpr int kQuietFrames = 30;
constexpr double kQuietFrame = 1.0 / 30.0;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

}  // namespace

std::unique_ptr<DesktopFrontEnd> DesktopFrontEnd::Open(engine::Application& app,
                                                       const Options& options) {
    if (!engine::window::SdlWindow::DisplayConfigured()) return nullptr;
    engine::window::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    auto window = engine::window::SdlWindow::Open(windowOptions);
    if (!window) return nullptr;
    std::unique_ptr<DesktopFrontEnd> front(new DesktopFrontEnd(app, std::move(window)));
    engine::Platform::SetSystemBrowserEnabled(true);
    engine::AdService::Instance().SetWindowed(true);
    engine::AudioBackend::EnableDevice();
    front->FollowWindowSize();
    if (std::string controls = ControlsFile::PathFromSettings(); !controls.empty())
        front->controls_ = std::make_unique<ControlsFile>(controls);
    // The frame is drawn in the app's own draw step: after the UI is laid out, before the
    // end of the frame (where captures read what was drawn).
    app.SetDrawStep([f = front.get()] { f->DrawFrame(); });
    return front;
}

DesktopFrontEnd::DesktopFrontEnd(engine::Application& app,
                                 std::unique_ptr<engine::window::SdlWindow> window)
    : app_(app),
      window_(std::move(window)),
      events_(app, [this] { return window_->layoutInWindow(); }) {
    events_.onResized = [this](int w, int h) { window_->KeepOnDisplay(w, h); };
    events_.onExposed = [this] { gate_.Invalidate(); };
}

DesktopFrontEnd::~DesktopFrontEnd() {
    app_.SetDrawStep({});
}

bool DesktopFrontEnd::PumpEvents() {
    SDL_Event event;
    bool any = false;
    while (SDL_PollEvent(&event)) {
        events_.Handle(event);
        any = true;
    }
    return any;
}

void DesktopFrontEnd::FollowWindowSize() {
    engine::window::ViewRect layout = window_->layoutPixels();
    int w = layout.width, h = layout.height;
    if (w > 0 && h > 0 && (w != engine::Screen::width() || h != engine::Screen::height()))
        engine::Screen::SetSize(w, h);
}

void DesktopFrontEnd::DrawFrame() {
    renderer_.Build(list_, engine::Screen::width(), engine::Screen::height());
    auto show = engine::AdService::Instance().CurrentShow();
    if (show && !show->Closed()) engine::window::AdOverlay::Draw(list_, renderer_.labels(), *show);
    if (!gate_.Offer(list_)) return;  // the window still shows this picture
    window_->Show(gate_.last(), gate_.changed());
    ++framesDrawn_;
    drewThisStep_ = true;
}

void DesktopFrontEnd::Run(const RunLimits& limits) {
    auto last = Clock::now() -
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
    auto next = Clock::now();
    long frame = 0;
    double elapsed = 0;
    int quiet = 0;  // frames in a row with no input and nothing new drawn
    while (!app_.quitRequested() && !limits.Reached(frame, elapsed)) {
        bool input = PumpEvents();
        if (app_.quitRequested()) break;
        if (window_->minimized()) {
            // Away like a phone in the background: no frames until the window comes back.
            SDL_Delay(50);
            last = next = Clock::now();
            continue;
        }
        FollowWindowSize();
        auto now = Clock::now();
        double delta = std::clamp(Seconds(now - last), 0.0, kLongestFrame);
        last = now;
        drewThisStep_ = false;
        app_.Step(delta);  // draws the frame, if anything on it changed
        ++frame;
        constexpr long kControlsEvery = 6;  // about ten times a second is quick enough for a test
        if (controls_ && frame % kControlsEvery == 0)
            controls_->Update(window_->layoutInWindow(), window_->width(), window_->height());
        elapsed += delta;
        quiet = input || drewThisStep_ ? 0 : quiet + 1;
        // The game steps at its frame rate whether or not a frame was drawn; vsync paces the
        // drawn ones where the display has it, and this sleep (never a busy wait) the rest.
        auto pace = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(quiet >= kQuietFrames ? kQuietFrame : kFrame));
        next = std::max(next + pace, Clock::now() - pace);
        std::this_thread::sleep_until(next);
    }
    engine::Log::Info("Window frames: " + std::to_string(frame) + " stepped, " +
                      std::to_string(framesDrawn_) + " drawn");
}

bool DesktopFrontEnd::WriteScreenshot(const std::string& file) {
    if (gate_.last().width() <= 0) DrawFrame();
    return engine::render::Screenshot::Write(renderer_.Render(gate_.last()), file);
}

}  // namespace app
