#pragma once
// A region of a quad in the quad's own fractions (a, b in 0..1), for shapes a
// quad alone can't describe: clock-wipe fills and round dots. Drawn as the
// convex polygons it is made of; Inside answers for one point.

#include <vector>

#include "engine/core/Math.h"

namespace engine::render {

// Corners of a convex polygon, in order.
using Polygon = std::vector<Vector2>;

class Shape {
public:
    virtual ~Shape() = default;
    virtual bool Inside(float a, float b) const = 0;
    // The shape as convex polygons in fractions; `pixels` is about the quad's size on the
    // surface, so curves get enough corners to look round.
    virtual std::vector<Polygon> Pieces(float pixels) const = 0;
};

// The disc inscribed in the quad.
class DiscShape : public Shape {
public:
    bool Inside(float a, float b) const override {
        float x = a - 0.5f, y = b - 0.5f;
        return x * x + y * y <= 0.25f;
    }
    std::vector<Polygon> Pieces(float pixels) const override;
};

}  // namespace engine::render
