#pragma once
// Turns quads into a frame's drawing commands: flat colours and texture
// patches with a colour multiply, optionally cut to a shape (a clock wipe, a
// disc) and to a set of clip quads (masks), as triangles in a DrawList.
// Cutting happens here on the geometry, so masks stay exact however the
// graphic or the mask is turned, and nothing is drawn per pixel on the CPU.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/PolygonClip.h"
#include "engine/render/Quad.h"
#include "engine/render/Shape.h"
#include "engine/render/TexturePatch.h"

namespace engine::render {

// Drawing keeps inside `quad`, or outside it when `outside` is set.
struct Clip {
    Quad quad;
    bool outside = false;
};

// A shape in the fractions of its own quad (a fill's whole rect).
struct ShapeIn {
    const Shape* shape = nullptr;
    Quad quad;
};

class Painter {
public:
    explicit Painter(DrawList& list) : list_(list) {}

    DrawList& list() { return list_; }
    void SetClips(std::vector<Clip> clips) { clips_ = std::move(clips); }
    const std::vector<Clip>& clips() const { return clips_; }

    void Fill(const Quad& quad, Color color, const ShapeIn& shape = {});
    void Draw(const Quad& quad, const TexturePatch& patch, Color tint, const ShapeIn& shape = {});

    static constexpr int kMaxRepeats = 4096;  // cells of a wrapping texture drawn at most

private:
    // What is drawn of the quad: cut to the shape and the clips, as convex polygons.
    std::vector<Polygon> Regions(const Quad& quad, const ShapeIn& shape) const;
    void DrawOnce(const Quad& quad, const TexturePatch& patch, Color tint, const ShapeIn& shape);
    // An upright rectangle drawn as a copy of an upright part of the texture.
    bool CopyUpright(const Polygon& region, const QuadInverse& inverse, const TexturePatch& patch,
                     const DrawSource& source, Color tint);

    DrawList& list_;
    std::vector<Clip> clips_;
};

}  // namespace engine::render
