#pragma once
// A parallelogram on the surface, in surface pixels (origin top-left, y down):
// the image of a local rectangle. `origin` is where its lower-left corner
// lands, `u` runs along its local x edge and `v` along its local y edge, so a
// rotated or mirrored graphic is still one quad. Fractions (a, b) of the
// rectangle map to origin + u*a + v*b.

#include "engine/core/Math.h"

namespace engine::render {

struct Quad {
    Vector2 origin;
    Vector2 u;
    Vector2 v;

    Vector2 At(float a, float b) const { return origin + u * a + v * b; }
    // The part between fractions (a0, b0) and (a1, b1).
    Quad Sub(float a0, float b0, float a1, float b1) const {
        return {At(a0, b0), u * (a1 - a0), v * (b1 - b0)};
    }
    float Determinant() const { return u.x * v.y - u.y * v.x; }
};

// How a local space (a rect transform's, in its own units) lands on the
// surface: a local point p goes to origin + ex*p.x + ey*p.y.
struct LocalFrame {
    Vector2 origin;
    Vector2 ex;
    Vector2 ey;

    Vector2 Map(float x, float y) const { return origin + ex * x + ey * y; }
    // The quad of a local rectangle given by its lower-left corner and size.
    Quad QuadOf(float x, float y, float width, float height) const {
        return {Map(x, y), ex * width, ey * height};
    }
    // Surface pixels per local unit along x (the scale text is drawn at).
    float PixelsPerUnit() const { return ex.Magnitude(); }
};

}  // namespace engine::render
