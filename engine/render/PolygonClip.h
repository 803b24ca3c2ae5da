#pragma once
// Convex polygons cut by straight lines: what a quad keeps of itself inside
// its masks, outside a highlight's hole, or inside a clock wipe's wedge.

#include <array>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/render/Shape.h"

namespace engine::render {

// The side of a line where c + k.x * x + k.y * y >= 0.
struct HalfPlane {
    double c = 0;
    double kx = 0, ky = 0;

    double At(Vector2 p) const { return c + kx * p.x + ky * p.y; }
    HalfPlane Flipped() const { return {-c, -kx, -ky}; }
};

// A quad's fractions as linear functions of a surface point: a = a0 + ax*x + ay*y.
struct QuadInverse {
    double a0 = 0, ax = 0, ay = 0, b0 = 0, bx = 0, by = 0;
    bool valid = false;

    explicit QuadInverse(const Quad& q);
    Vector2 Fractions(Vector2 p) const {
        return {static_cast<float>(a0 + ax * p.x + ay * p.y),
                static_cast<float>(b0 + bx * p.x + by * p.y)};
    }
    // a >= 0, a <= 1, b >= 0, b <= 1.
    std::array<HalfPlane, 4> Sides() const;
};

class PolygonClip {
public:
    // The part of `polygon` on the kept side (empty when less than a triangle is left).
    static Polygon Keep(const Polygon& polygon, const HalfPlane& side);
    // The part inside the quad.
    static Polygon Inside(const Polygon& polygon, const QuadInverse& quad);
    // The parts outside the quad: at most four convex pieces.
    static std::vector<Polygon> Outside(const Polygon& polygon, const QuadInverse& quad);
    // The quad's corners, in order.
    static Polygon Corners(const Quad& quad);
};

}  // namespace engine::render
