#pragma once
// One frame's picture as drawing commands: the background colour, then
// batches of triangles in draw order, each flat or sampling one texture
// (named by its stamp), tinted per corner. Built on the CPU without any
// SDL renderer, so the same list draws in the window, off-screen, or is
// compared with the last frame's to tell whether anything on screen changed.

#include <SDL2/SDL_render.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine::render {

class TextureCache;

// Where a texture's pixels are while the frame is drawn. Textures are made
// with their top row first, whichever order the source stores its rows in.
struct DrawSource {
    const uint8_t* rgba = nullptr;
    int width = 0;
    int height = 0;
    bool rowsFromBottom = false;
    std::shared_ptr<const void> keep;
};

// An upright part of a texture copied onto an upright rectangle, maybe mirrored.
struct DrawCopy {
    SDL_Rect source{0, 0, 0, 0};  // texels, top row first
    SDL_FRect target{0, 0, 0, 0};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color tint{255, 255, 255, 255};
};

// Triangles, or (for a texture) rectangle copies: the renderers' own
// rectangle path smooths a scaled picture, their triangle path may not.
struct DrawBatch {
    uint64_t stamp = 0;  // 0: flat colour
    bool smooth = true;
    bool copies = false;
    std::vector<SDL_Vertex> vertices;  // a triangle every three
    std::vector<DrawCopy> rects;
};

// Where a list's drawing starts: everything before it is hidden.
struct DrawStart {
    size_t batch = 0;
    size_t item = 0;    // the copy, or the first vertex, of that batch
    bool clear = true;  // the background colour shows somewhere
    bool operator==(const DrawStart&) const = default;
};

class DrawList {
public:
    void Reset(int width, int height, Color clear);
    int width() const { return width_; }
    int height() const { return height_; }
    Color clearColor() const { return clear_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    size_t vertexCount() const;

    // Where to append triangles that sample `stamp` (0: none); consecutive
    // triangles of the same texture share a batch.
    std::vector<SDL_Vertex>& Triangles(uint64_t stamp, bool smooth, const DrawSource* source);
    void Copy(uint64_t stamp, bool smooth, const DrawSource& source, const DrawCopy& copy);
    const DrawSource* SourceOf(uint64_t stamp) const;

    // Draws the list on `renderer` inside its current viewport, textures from `cache`,
    // from its VisibleStart on.
    void Submit(SDL_Renderer* renderer, TextureCache& cache) const;
    // The last picture that covers the whole list opaquely (an opaque texture copied
    // untinted over it, or opaque triangles making a rectangle over it) hides all drawn
    // before it, the background colour too: drawing starts there. `opaque` says
    // whether a texture's every pixel is.
    DrawStart VisibleStart(const std::function<bool(uint64_t)>& opaque) const;

    // The same picture: same size, background, textures and triangles.
    bool SameAs(const DrawList& other) const;

private:
    DrawBatch& BatchFor(uint64_t stamp, bool smooth, bool copies, const DrawSource* source);

    int width_ = 0, height_ = 0;
    Color clear_{0, 0, 0, 1};
    std::vector<DrawBatch> batches_;
    std::unordered_map<uint64_t, DrawSource> sources_;
};

}  // namespace engine::render
