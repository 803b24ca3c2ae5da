/*
 * Computes the world-space shapes of box and circle colliders afresh from the transform at each
 * call, and ties colliders to the physics world. Enabling registers a collider, making the world
 * if there is none, and destruction takes it out. Disabling does neither, so the world has to
 * check for inactive colliders itself.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::physics {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    Rigidbody2D* body = gameObject() ? gameObject()->GetComponent<Rigidbody2D>() : nullptr;
    return body && body->enabled() ? body : nullptr;
}

void Collider2D::OnEnable() {
    PhysicsWorld::Current().AddCollider(this);
}

void Collider2D::OnDestroy() {
    // Asks for an existing world only, so a late destruction doesn't create a new one.
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveCollider(this);
}

ColliderShape BoxCollider2D::worldShape() const {
    ColliderShape shape;
    const Transform* t = transform();
    Vector3 scale = t->lossyScale();
    auto* rect = fitRect ? gameObject()->GetComponent<ui::RectTransform>() : nullptr;
    if (rect) {
        ui::Rect r = rect->WorldRect();
        // The angle stays 0 here. With x 10, width 40, offset 2 and scale 3 the centre is 10 + 20
        // + 6 = 36.
        shape.center = {r.x + r.width / 2 + offset.x * scale.x,
                        r.y + r.height / 2 + offset.y * scale.y};
        shape.halfExtents = {std::abs(r.width) / 2, std::abs(r.height) / 2};
        return shape;
    }
    Vector3 c = t->TransformPoint({offset.x, offset.y, 0});
    shape.center = {c.x, c.y};
    shape.halfExtents = {std::abs(size.x * scale.x) / 2, std::abs(size.y * scale.y) / 2};
    shape.angle = t->rotation() * kDegToRad;
    return shape;
}

ColliderShape CircleCollider2D::worldShape() const {
    ColliderShape shape;
    shape.circle = true;
    const Transform* t = transform();
    Vector3 c = t->TransformPoint({offset.x, offset.y, 0});
    Vector3 scale = t->lossyScale();
    shape.center = {c.x, c.y};
    // A radius of 0.5 under a scale of (2, -3) gives 1.5; mirroring never makes it negative.
    shape.radius = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y));
    return shape;
}

}  // namespace engine::physics
