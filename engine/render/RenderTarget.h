#pragma once
// An off-screen picture drawn by SDL's software renderer (the same drawing
// path as the window, so pictures come out the same with or without a
// display): a target texture that a frame's DrawList is drawn into and whose
// pixels, or a part of them, are read back.
//
// A capture of the scene (a character icon, a room picture, a GIF frame):
//   Renderer renderer;                      // or the one a scene keeps
//   DrawList list = renderer.Build(w, h);   // what the loaded scenes show now
//   RenderTarget target(w, h);
//   target.Draw(list);                      // drawn now; the scene may change after
//   Image part = target.Read(x, y, cw, ch); // rows from the top, origin top-left
//   JpgCodec::Encode(part, ...);
// To capture what a frame shows after it was drawn, do this at the end of the frame (a
// routine waiting for the end of the frame runs after the app's draw step). Main thread only.

#include <memory>

#include "engine/image/Image.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::render {

class TextureCache;

// The one software renderer every off-screen picture is drawn with, and the
// textures it keeps between captures.
class OffscreenRenderer {
public:
    static OffscreenRenderer& Shared();
    ~OffscreenRenderer();
    SDL_Renderer* renderer() const { return renderer_; }
    TextureCache& textures() { return *textures_; }

private:
    OffscreenRenderer();
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
};

class RenderTarget {
public:
    // An empty target (drawing and reading do nothing) when a side is not positive or the
    // texture can't be made (logged).
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    bool valid() const { return texture_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Clears to the list's background and draws it; a list built at another size is
    // drawn at its own size from the top-left corner.
    void Draw(const DrawList& list);
    // The whole picture, or the part of a rectangle (top-left origin) that lies inside it.
    Image Read() const;
    Image Read(int x, int y, int width, int height) const;

private:
    int width_ = 0, height_ = 0;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace engine::render
