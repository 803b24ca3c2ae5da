#pragma once
// Box2D shapes for our collider shapes, for the exact geometry tests (pair
// overlap, circle overlap, ray casts). Internal to the physics module.

#include <box2d/box2d.h>

#include "engine/physics/Collider2D.h"

namespace engine::physics {

// One of the two shapes, set up in world coordinates (identity transform).
struct WorldB2Shape {
    b2PolygonShape polygon;
    b2CircleShape circleShape;
    bool circle = false;

    explicit WorldB2Shape(const ColliderShape& shape);
    const b2Shape& get() const {
        return circle ? static_cast<const b2Shape&>(circleShape) : polygon;
    }
};

bool ShapesOverlap(const ColliderShape& a, const ColliderShape& b);

}  // namespace engine::physics
