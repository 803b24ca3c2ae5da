#pragma once
// The desktop window: a portrait window sized from the 1080x1920 reference to
// fit the display (or a size asked for), resizable at that aspect, showing
// each frame's picture through a streaming texture.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/image/Image.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine::render {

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
    bool minimized() const;
    uint32_t id() const;

    void Present(const Image& frame);
    // After the player resized the window: brings it back to the reference aspect.
    void KeepAspect(int width, int height);

private:
    SdlWindow() = default;

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    int lastWidth_ = 0, lastHeight_ = 0;
};

}  // namespace engine::render
