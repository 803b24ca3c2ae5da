#pragma once
// Which SDL renderer a window draws with. The accelerated one, unless it is a GL
// that rasterises on the CPU (a machine without a GPU: Mesa's llvmpipe, softpipe or
// swrast): that costs several times what SDL's own software renderer does for the
// same picture, and SDL would even put its software renderer's frames through that
// GL by default. Without a GPU the window draws with the software renderer straight
// into the window system's framebuffer (the same drawing path as off-screen
// pictures). A renderer asked for by name (SDL_RENDER_DRIVER) is kept as asked.
// Header only: the bench's bare SDL floor opens its window the same way.

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace engine::window {

// The GL implementation's own name ("llvmpipe (LLVM 15.0.7, 256 bits)"), read from
// a GL renderer's current context; empty for any other renderer.
inline std::string GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::strncmp(info.name, "opengl", 6) != 0)
        return "";
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

inline bool RasterisesOnTheCpu(const std::string& glName) {
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (glName.find(soft) != std::string::npos) return true;
    return false;
}

// Creates the window's renderer; `window` may be made again (a GL renderer marks it
// for GL), so the caller keeps what this returns in `window`. `why` says why the
// software renderer was taken, if it was.
inline SDL_Renderer* CreateWindowRenderer(SDL_Window*& window, std::string& why) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    const char* asked = std::getenv("SDL_RENDER_DRIVER");
    if (renderer && !(asked && *asked)) {
        std::string gl = GlRendererName(renderer);
        if (RasterisesOnTheCpu(gl)) {
            why = "no GPU: the GL is " + gl;
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
            // A window that held a GL context is made again without it.
            std::string title = SDL_GetWindowTitle(window);
            int x = 0, y = 0, w = 0, h = 0;
            SDL_GetWindowPosition(window, &x, &y);
            SDL_GetWindowSize(window, &w, &h);
            Uint32 flags = SDL_GetWindowFlags(window) &
                           (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
            SDL_DestroyWindow(window);
            window = SDL_CreateWindow(title.c_str(), x, y, w, h, flags);
            if (!window) return nullptr;
            if (!std::getenv(SDL_HINT_FRAMEBUFFER_ACCELERATION))
                SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
    } else if (!renderer) {
        why = std::string("no accelerated renderer: ") + SDL_GetError();
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer;
}

}  // namespace engine::window
