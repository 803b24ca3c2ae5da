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

void DesktopFrontEnd::WaitUntil(Clock::time_point when) {
    // Whole milliseconds waiting for an event (SDL sleeps on the display's connection),
    // the rest of the time asleep.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(when - Clock::now());
    if (left.count() > 0 && SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count())) == 1)
        return;  // input (or another event): the next step is now
    std::this_thread::sleep_until(when);
}

void DesktopFrontEnd::Run(const RunLimits& limits) {
    auto start = Clock::now();
    auto last =
        start - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
    auto next = start;
    long frame = 0;
    double elapsed = 0;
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
            controls_->Update(window_->layoutInWindow(), window_->width(), window_->height(),
                              framesDrawn_);
        elapsed += delta;
        pace_.Stepped(Seconds(now - start), input, drewThisStep_);
        // The game steps as often as its picture is seen to change (vsync paces the drawn
        // frames where the display has it); between steps it sleeps, never busy, until the
        // next step is due or input comes.
        auto interval = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(pace_.interval()));
        next = std::max(next + interval, Clock::now() - interval);
        WaitUntil(next);
        if (Clock::now() < next) next = Clock::now();  // woken by input: step now
    }
    engine::Log::Info("Window frames: " + std::to_string(frame) + " stepped, " +
                      std::to_string(framesDrawn_) + " drawn");
}

bool DesktopFrontEnd::WriteScreenshot(const std::string& file) {
    if (gate_.last().width() <= 0) DrawFrame();
    return engine::render::Screenshot::Write(renderer_.Render(gate_.last()), file);
}

}  // namespace app
