// The floors the window's figures are measured against: a bare SDL program in
// a window opened and paced as the game's is (the same renderer choice, 60
// frames a second, sleeping between them), doing nothing else.
//   sdl_floor [--size WxH] [--quads N]
// With no quads it only answers the window's events (a sleeping program).
// With N quads it draws, every frame, N blended quads of a soft round picture,
// each a tenth of the window's area, drifting (N = 40: 4x overdraw), then
// presents. Arguments it does not know (the harness's --data-dir) are ignored.

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/window/RendererChoice.h"

namespace {

SDL_Texture* SoftDisc(SDL_Renderer* renderer, int size) {
    std::vector<uint32_t> pixels(static_cast<size_t>(size * size));
    SDL_PixelFormat* format = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = (x + 0.5f) / size - 0.5f, dy = (y + 0.5f) / size - 0.5f;
            float d = std::sqrt(dx * dx + dy * dy) * 2;
            auto a = static_cast<Uint8>(std::clamp(1.0f - d, 0.0f, 1.0f) * 230);
            pixels[static_cast<size_t>(y * size + x)] = SDL_MapRGBA(format, 120, 190, 255, a);
        }
    SDL_FreeFormat(format);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size, size);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), size * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 540, height = 960, quads = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0) std::sscanf(argv[i + 1], "%dx%d", &width, &height);
        if (std::strcmp(argv[i], "--quads") == 0) quads = std::max(0, std::atoi(argv[i + 1]));
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("sdl_floor", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, 0);
    std::string why;
    SDL_Renderer* renderer = window ? engine::window::CreateWindowRenderer(window, why) : nullptr;
    if (!window || !renderer) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::printf("Drawing with SDL's %s renderer, %d quads\n", info.name, quads);
    std::fflush(stdout);
    SDL_Texture* disc = SoftDisc(renderer, 256);
    // A tenth of the window's area each, so 40 cover it four times over.
    float side = std::sqrt(width * height / 10.0f);
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    long frame = 0;
    bool running = true;
    if (quads == 0) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    while (running) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) running = false;
        if (quads > 0) {
            SDL_SetRenderDrawColor(renderer, 250, 230, 240, 255);
            SDL_RenderClear(renderer);
            for (int q = 0; q < quads; ++q) {
                float t = static_cast<float>(frame) / 60.0f + static_cast<float>(q) * 0.7f;
                SDL_FRect at{(width - side) * (0.5f + 0.5f * std::sin(t * 0.9f + q)),
                             (height - side) * (0.5f + 0.5f * std::cos(t * 0.6f + 2 * q)), side,
                             side};
                SDL_RenderCopyF(renderer, disc, nullptr, &at);
            }
            SDL_RenderPresent(renderer);
        }
        ++frame;
        next += std::chrono::microseconds(16667);
        next = std::max(next, Clock::now() - std::chrono::microseconds(16667));
        std::this_thread::sleep_until(next);
    }
    SDL_DestroyTexture(disc);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
