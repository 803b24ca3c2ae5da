#pragma once
// A 2D collider on a scene object. Its shape follows the object's transform
// (or, on a UI object, its rect) at every query and physics step, so code may
// move colliders by moving their objects. A disabled collider, or one on an
// inactive object, is invisible to queries and contacts.
//
// Queries and trigger contacts use the shapes as they are now; solid contacts
// come from Box2D, through a body of the collider's own when its object has
// no Rigidbody2D.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/Bounds2D.h"
#include "engine/scene/Component.h"

namespace engine::physics {

class Rigidbody2D;

// A collider's shape in world units.
struct ColliderShape {
    bool circle = false;
    Vector2 center;
    Vector2 halfExtents;  // boxes
    float angle = 0;      // boxes, radians
    float radius = 0;     // circles

    Bounds2D bounds() const;
    bool Contains(Vector2 point) const;  // edges count as inside
};

class Collider2D : public Component {
    ENGINE_COMPONENT("engine.physics.Collider2D")
public:
    bool isTrigger = false;
    Vector2 offset;  // local units, from the object's position

    virtual ColliderShape worldShape() const = 0;
    Bounds2D bounds() const { return worldShape().bounds(); }
    bool OverlapPoint(Vector2 point) const { return worldShape().Contains(point); }
    // The enabled Rigidbody2D on the same object, if any.
    Rigidbody2D* attachedRigidbody() const;
    // Creation order among colliders; queries prefer later ones where the drawing order ties.
    std::uint64_t order() const { return order_; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    std::uint64_t order_ = 0;
};

class BoxCollider2D : public Collider2D {
    ENGINE_COMPONENT("engine.physics.BoxCollider2D")
public:
    Vector2 size{1, 1};  // local units
    // On a UI object the box covers its rect (plus the offset), whatever `size` says.
    bool fitRect = true;

    ColliderShape worldShape() const override;
};

class CircleCollider2D : public Collider2D {
    ENGINE_COMPONENT("engine.physics.CircleCollider2D")
public:
    float radius = 0.5f;  // local units, scaled by the larger axis

    ColliderShape worldShape() const override;
};

}  // namespace engine::physics
