#pragma once
// An axis-aligned box in world units. Containment counts the edges as inside
// and looks at x and y only.

#include "engine/core/Math.h"

namespace engine::physics {

struct Bounds2D {
    Vector2 min;
    Vector2 max;

    Vector2 center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
    Vector2 size() const { return {max.x - min.x, max.y - min.y}; }
    Vector2 extents() const { return size() / 2; }
    bool Contains(Vector3 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

}  // namespace engine::physics
