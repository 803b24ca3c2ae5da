#pragma once
// Paints quads into an RGBA picture (rows from the top), blending in straight
// alpha: flat colours, texture patches with a colour multiply, optionally
// through a per-pixel shape and a set of clip quads. A pixel belongs to a
// quad when its centre's fractions lie in [0, 1), so quads that share an edge
// (a sliced image's parts) never paint a pixel twice.

#include <vector>

#include "engine/core/Math.h"
#include "engine/image/Image.h"
#include "engine/render/Quad.h"
#include "engine/render/Shape.h"
#include "engine/render/TexturePatch.h"

namespace engine::render {

// Drawing keeps inside `quad`, or outside it when `outside` is set.
struct Clip {
    Quad quad;
    bool outside = false;
};

// A shape tested in the fractions of its own quad (a fill's whole rect).
struct ShapeIn {
    const Shape* shape = nullptr;
    Quad quad;
};

class ScaledTextures;

class Rasterizer {
public:
    explicit Rasterizer(Image& target) : target_(target) {}
    // Upright smoothed patches are then resampled once to their drawn size and copied.
    void UseScaledTextures(ScaledTextures* cache) { scaled_ = cache; }

    Image& target() { return target_; }
    void Clear(Color color);
    void SetClips(std::vector<Clip> clips) { clips_ = std::move(clips); }
    const std::vector<Clip>& clips() const { return clips_; }

    void Fill(const Quad& quad, Color color, const ShapeIn& shape = {});
    void Draw(const Quad& quad, const TexturePatch& patch, Color tint, const ShapeIn& shape = {});
    // Writes the patch's pixels over the quad, replacing what was there.
    void Copy(const Quad& quad, const TexturePatch& patch);

private:
    // Calls paint(pixel, a, b) for every pixel of the quad that passes the shape and the clips.
    template <class Paint>
    void Scan(const Quad& quad, const ShapeIn& shape, Paint paint);

    // The same patch read pixel for pixel when the quad is upright and drawn at its size.
    bool DrawUpright(const Quad& quad, const TexturePatch& patch, Color tint, const ShapeIn& shape);

    Image& target_;
    std::vector<Clip> clips_;
    ScaledTextures* scaled_ = nullptr;
};

}  // namespace engine::render
