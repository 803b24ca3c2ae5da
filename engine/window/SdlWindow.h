#pragma once
// The desktop window: sized from the 1080x1920 reference to fit the display
// (or a size asked for, never larger than the display), resizable to any
// shape, with the portrait layout letterboxed inside it. Draws frames through
// the accelerated SDL renderer with vsync, or SDL's software renderer where
// there is none or no GPU behind it (RendererChoice.h).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/window/WindowLayout.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine::window {

using render::DrawList;
using render::TextureCache;

struct WindowOptions {
    std::string title = "Tofflins";
    int referenceWidth = 1080;
    int referenceHeight = 1920;
    int width = 0;  // both 0: the reference scaled to fit the display
    int height = 0;
};

class SdlWindow {
public:
    // False when there is no display to open a window on (no DISPLAY or WAYLAND_DISPLAY).
    static bool DisplayConfigured();
    // None (logged) when the video system or the window can't be started.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // In window coordinates (mouse positions use them).
    int width() const;
    int height() const;
    // In drawable pixels (larger on a high-density display).
    int pixelWidth() const;
    int pixelHeight() const;
    // Where the layout sits, in drawable pixels (the game's screen) and in window coordinates.
    ViewRect layoutPixels() const;
    ViewRect layoutInWindow() const;
    bool minimized() const;
    uint32_t id() const;
    bool software() const { return software_; }

    // Draws the list in the layout's place, bars around it, and presents it. With a
    // changed area (in the list's pixels), only that part of the last picture shown is
    // drawn again; the rest is kept.
    void Show(const DrawList& list, const std::optional<SDL_Rect>& changed = std::nullopt);
    // After the player resized the window: keeps it within the display.
    void KeepOnDisplay(int width, int height);

private:
    SdlWindow() = default;
    void ShowInFramebuffer(const DrawList& list, const std::optional<SDL_Rect>& changed,
                           const SDL_Rect& area);

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
    bool software_ = false;
    SDL_Texture* picture_ = nullptr;  // the layout's last picture, kept between frames
    int pictureWidth_ = 0, pictureHeight_ = 0;
    SDL_Rect shownArea_{0, 0, 0, 0};  // where the software renderer last drew the layout
};

}  // namespace engine::window
