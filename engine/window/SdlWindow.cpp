/*
 * Opens the desktop window with a renderer and puts each frame's draw list on screen inside the
 * letterboxed layout. Open builds the object in steps, and once it exists a failure leaves the
 * clean-up to the destructor. Show takes one of two paths: the accelerated renderer keeps the
 * frame in a texture and copies it out, while the software one draws into the window's
 * framebuffer. Both remember the size or place of the last picture, because a partial redraw is
 * only right on top of a picture that still matches.
 */
#include "engine/window/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/window/RendererChoice.h"

namespace engine::window {

using namespace engine::render;

namespace {

// A variable that is set but empty counts as not set.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Without a window this asks about display 0, and SDL's negative index for an error becomes 0 too.
// The result can stay all zero when both queries fail, so callers have to cope with an empty area.
SDL_Rect UsableArea(SDL_Window* window) {
    int display = window ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) SDL_GetDisplayBounds(display, &usable);
    return usable;
}

// The reference size scaled down to fit the display's usable area.
void FitToDisplay(const WindowOptions& o, int& w, int& h) {
    SDL_Rect usable = UsableArea(nullptr);
    // With the area unknown the reference stands in for it, which gives 972 x 1728.
    if (usable.w <= 0 || usable.h <= 0) usable = {0, 0, o.referenceWidth, o.referenceHeight};
    // Leaves a tenth of the area free and never enlarges. A 1920 x 1080 area gives the smallest of
    // 1, 1.6 and 0.50625, so the window becomes 547 x 972.
    double scale =
        std::min({1.0, usable.w * 0.9 / o.referenceWidth, usable.h * 0.9 / o.referenceHeight});
    w = std::max(1, static_cast<int>(std::lround(o.referenceWidth * scale)));
    h = std::max(1, static_cast<int>(std::lround(o.referenceHeight * scale)));
}

// SDL falls back to drawing nowhere when no display answers; that is no display to us,
// unless someone asked for that driver by name.
bool RealDisplay() {
    // SDL returns null when no video driver is running, and a std::string can't be made from null.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "offscreen" && driver != "dummy") return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && driver == asked;
}

}  // namespace

// Reads only the environment, so it works before SDL is started; it doesn't tell whether the
// display will answer.
bool SdlWindow::DisplayConfigured() {
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY");
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options) {
    // Nothing else here talks to the session bus; let SDL close it on the way out.
    SDL_SetHint("SDL_SHUTDOWN_DBUS_ON_QUIT", "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning(std::string("The video system can't start: ") + SDL_GetError());
        return nullptr;
    }
    if (!RealDisplay()) {
        Log::Warning(std::string("No display answered (video driver ") +
                     SDL_GetCurrentVideoDriver() + ")");
        // No SdlWindow exists yet to undo the start-up, so it is undone by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // From here the destructor quits the video system, so the failures below just return and must
    // not quit it a second time.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->options_ = options;
    int width = options.width, height = options.height;
    // One missing dimension is enough to discard both.
    if (width <= 0 || height <= 0) FitToDisplay(options, width, height);
    SDL_Rect usable = UsableArea(nullptr);
    WindowLayout::FitWithin(width, height, usable.w, usable.h);
    // Hidden until its renderer is chosen: choosing may make the window again.
    w->window_ = SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!w->window_) {
        Log::Warning(std::string("The window can't open: ") + SDL_GetError());
        return nullptr;
    }
    std::string why;
    w->renderer_ = CreateWindowRenderer(w->window_, why);
    // Choosing the renderer may have replaced the window and failed to make the new one, so the
    // pointer is checked again.
    if (!w->window_) {
        Log::Warning(std::string("The window can't open: ") + SDL_GetError());
        return nullptr;
    }
    if (!w->renderer_) {
        Log::Warning(std::string("The window can't draw: ") + SDL_GetError());
        return nullptr;
    }
    SDL_ShowWindow(w->window_);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w->renderer_, &info);
    // Taken from the renderer itself and not from `why`, which stays empty when a software
    // renderer was asked for by name. This flag decides which path Show takes.
    w->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    std::string name = info.name ? info.name : "unknown";
    if (!why.empty())
        Log::Info("Drawing with SDL's software renderer (" + why + ")");
    else
        Log::Info("Drawing with SDL's " + name + " renderer (" +
                  (w->software_ ? "software" : "accelerated") +
                  ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync)" : ", no vsync)"));
    w->textures_ = std::make_unique<TextureCache>(w->renderer_);
    SDL_StartTextInput();
    Log::Info("Window open: " + std::to_string(w->pixelWidth()) + " x " +
              std::to_string(w->pixelHeight()));
    return w;
}

// Goes in reverse order of creation: textures belong to the renderer, and the renderer to the
// window. The null checks let a half-opened window through here as well.
SdlWindow::~SdlWindow() {
    textures_.reset();
    if (picture_) SDL_DestroyTexture(picture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Only when no SDL subsystem is left running, so other parts of the program that use SDL keep
    // theirs.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();  // releases what video start-up held
}

int SdlWindow::width() const {
    int w = 0;
    SDL_GetWindowSize(window_, &w, nullptr);
    return w;
}

int SdlWindow::height() const {
    int h = 0;
    SDL_GetWindowSize(window_, nullptr, &h);
    return h;
}

// Falls back to the window's size when there is no renderer or its output size can't be read.
int SdlWindow::pixelWidth() const {
    int w = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, nullptr) == 0 && w > 0) return w;
    return width();
}

int SdlWindow::pixelHeight() const {
    int h = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, nullptr, &h) == 0 && h > 0) return h;
    return height();
}

bool SdlWindow::minimized() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

uint32_t SdlWindow::id() const {
    return SDL_GetWindowID(window_);
}

ViewRect SdlWindow::layoutPixels() const {
    return WindowLayout::Letterbox(pixelWidth(), pixelHeight(), options_.referenceWidth,
                                   options_.referenceHeight);
}

// The same letterbox worked out in window coordinates, so mouse positions fit it even where a
// window unit covers several pixels.
ViewRect SdlWindow::layoutInWindow() const {
    return WindowLayout::Letterbox(width(), height(), options_.referenceWidth,
                                   options_.referenceHeight);
}

void SdlWindow::Show(const DrawList& list, const std::optional<SDL_Rect>& changed) {
    ViewRect view = layoutPixels();
    SDL_Rect area{view.x, view.y, view.width, view.height};
    if (software_) {
        ShowInFramebuffer(list, changed, area);
        return;
    }
    // A partial redraw needs a kept texture of the list's size and a list that matches the
    // layout's area pixel for pixel; otherwise everything is drawn.
    bool whole = !changed || !picture_ || pictureWidth_ != list.width() ||
                 pictureHeight_ != list.height() || list.width() != area.w ||
                 list.height() != area.h;
    // A whole redraw at an unchanged size reuses the texture. If making one fails, picture_ stays
    // null and the next frame tries again.
    if (whole && (!picture_ || pictureWidth_ != list.width() || pictureHeight_ != list.height())) {
        if (picture_) SDL_DestroyTexture(picture_);
        picture_ = list.width() > 0 && list.height() > 0
                       ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, list.width(), list.height())
                       : nullptr;
        pictureWidth_ = list.width();
        pictureHeight_ = list.height();
        if (picture_) {
            // Without blending the copy replaces the black below it, whatever alpha the picture
            // ended up with.
            SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
        }
    }
    SDL_RenderSetViewport(renderer_, nullptr);
    // If the renderer can't draw into a texture, the frame is drawn directly further down, whole
    // each time.
    if (picture_ && SDL_SetRenderTarget(renderer_, picture_) == 0) {
        // The picture is kept in a texture: only what changed on it is drawn again.
        SDL_RenderSetViewport(renderer_, nullptr);
        // A missing `changed` makes `whole` true, so it is only read here when it holds a value.
        if (!whole) SDL_RenderSetClipRect(renderer_, &*changed);
        if (whole || changed->w > 0) list.Submit(renderer_, *textures_);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetViewport(renderer_, nullptr);
        // What the back buffer holds after a present is undefined, so the bars and the full
        // picture go out again even when nothing changed.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, picture_, nullptr, &area);
        SDL_RenderPresent(renderer_);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The viewport moves the list's origin to the layout's corner and keeps its drawing off the
    // bars.
    SDL_RenderSetViewport(renderer_, &area);
    list.Submit(renderer_, *textures_);
    SDL_RenderPresent(renderer_);
}

void SdlWindow::ShowInFramebuffer(const DrawList& list, const std::optional<SDL_Rect>& changed,
                                  const SDL_Rect& area) {
    // SDL's software renderer draws into the window system's framebuffer, which keeps
    // the last picture: only the changed part is drawn again and handed to the display.
    bool whole = !changed || list.width() != area.w || list.height() != area.h ||
                 std::memcmp(&area, &shownArea_, sizeof(SDL_Rect)) != 0;
    // Starts as all zeros, so the first frame with a visible layout is drawn whole, as is the
    // first after the layout moves or changes size.
    shownArea_ = area;
    SDL_RenderSetViewport(renderer_, nullptr);
    if (whole) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_RenderSetViewport(renderer_, &area);
    if (!whole) SDL_RenderSetClipRect(renderer_, &*changed);  // within the viewport
    if (whole || changed->w > 0) list.Submit(renderer_, *textures_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (whole) {
        SDL_RenderPresent(renderer_);
        return;
    }
    if (changed->w <= 0 || changed->h <= 0) return;
    // SDL queues drawing commands; they must run before the surface's pixels are handed to the
    // display.
    SDL_RenderFlush(renderer_);
    // `changed` counts from the layout's corner and the surface from the window's: with the layout
    // at 200, 0, a change at 10, 20 is shown at 210, 20.
    SDL_Rect shown{area.x + changed->x, area.y + changed->y, changed->w, changed->h};
    if (SDL_UpdateWindowSurfaceRects(window_, &shown, 1) != 0) SDL_RenderPresent(renderer_);
}

// A size already cut down here fits the area, so passing it in again asks for no further resize.
void SdlWindow::KeepOnDisplay(int width, int height) {
    SDL_Rect usable = UsableArea(window_);
    int w = width, h = height;
    WindowLayout::FitWithin(w, h, usable.w, usable.h);
    if (w != width || h != height) SDL_SetWindowSize(window_, w, h);
}

}  // namespace engine::window
