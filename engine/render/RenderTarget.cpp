/*
 * Plays DrawLists into SDL target textures through one shared software renderer and copies their
 * pixels back to memory. The textures belong to that renderer, which is created on first use and
 * outlives them. Draw and Read each select their own texture first, so several targets can be used
 * in turn. A target whose texture couldn't be made stays 0 x 0, and its Draw and Read return
 * early.
 */
#include "engine/render/RenderTarget.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

namespace engine::render {

OffscreenRenderer& OffscreenRenderer::Shared() {
    // Never destroyed: targets and caches held by statics may outlive any exit order.
    static OffscreenRenderer* shared = new OffscreenRenderer();
    return *shared;
}

OffscreenRenderer::OffscreenRenderer() {
    // The renderer draws into target textures; this surface only gives it a home.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // A failed surface ends up here too: renderer_ is still null then, and targets made later stay
    // empty.
    if (!renderer_)
        Log::Error(std::string("The off-screen renderer can't start: ") + SDL_GetError());
    // Made even without a renderer, because textures() dereferences it unchecked.
    textures_ = std::make_unique<TextureCache>(renderer_);
}

OffscreenRenderer::~OffscreenRenderer() {
    // Order matters: the cache was given the renderer, and the renderer draws on the surface, so
    // each goes before what it depends on.
    textures_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

RenderTarget::RenderTarget(int width, int height) {
    SDL_Renderer* renderer = OffscreenRenderer::Shared().renderer();
    if (width <= 0 || height <= 0 || !renderer) return;
    texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width,
                                 height);
    if (!texture_) {
        Log::Error("An off-screen picture of " + std::to_string(width) + " x " +
                   std::to_string(height) + " can't be made: " + SDL_GetError());
        return;
    }
    width_ = width;
    height_ = height;
}

RenderTarget::~RenderTarget() {
    if (texture_) SDL_DestroyTexture(texture_);
}

void RenderTarget::Draw(const DrawList& list) {
    if (!texture_) return;
    OffscreenRenderer& offscreen = OffscreenRenderer::Shared();
    SDL_Renderer* renderer = offscreen.renderer();
    SDL_SetRenderTarget(renderer, texture_);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    // Transparent, so pixels the list leaves uncovered don't show the target's previous picture.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    // A 200 x 100 list on a 150 x 300 target gets a 150 x 100 viewport: its right side is cut off
    // and the rows below stay clear.
    SDL_Rect area{0, 0, std::min(list.width(), width_), std::min(list.height(), height_)};
    SDL_RenderSetViewport(renderer, &area);
    list.Submit(renderer, offscreen.textures());
    // Back to the whole texture, since SDL reads pixels relative to the viewport.
    SDL_RenderSetViewport(renderer, nullptr);
    // The software renderer draws when asked for the pixels or when the target changes.
    SDL_RenderFlush(renderer);
}

Image RenderTarget::Read() const {
    return Read(0, 0, width_, height_);
}

Image RenderTarget::Read(int x, int y, int width, int height) const {
    if (!texture_) return {};
    // Both ends are clamped, not the size: x = -10 with width 50 on a target 100 wide gives x0 = 0
    // and x1 = 40, so 40 columns are read. A negative width or height counts as 0.
    int x0 = std::clamp(x, 0, width_), y0 = std::clamp(y, 0, height_);
    int x1 = std::clamp(x + std::max(width, 0), 0, width_);
    int y1 = std::clamp(y + std::max(height, 0), 0, height_);
    Image out(x1 - x0, y1 - y0);
    if (out.empty()) return out;
    SDL_Renderer* renderer = OffscreenRenderer::Shared().renderer();
    SDL_SetRenderTarget(renderer, texture_);
    // Rows are packed with no padding, at 4 bytes a pixel, which is the pitch passed below.
    SDL_Rect rect{x0, y0, out.width(), out.height()};
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGBA32, out.pixels().data(),
                             out.width() * 4) != 0) {
        Log::Error(std::string("An off-screen picture can't be read: ") + SDL_GetError());
        return {};
    }
    return out;
}

}  // namespace engine::render
