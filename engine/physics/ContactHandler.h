#pragma once
// What a component implements to hear about contacts of the colliders on its
// object. The physics world collects contacts during a step and delivers them
// after it, so a handler may move, disable or destroy objects freely.

#include "engine/core/Math.h"

namespace engine::physics {

class Collider2D;
class Rigidbody2D;

struct Collision2D {
    Collider2D* collider = nullptr;       // the other object's collider
    Collider2D* otherCollider = nullptr;  // this object's collider
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body, if any
    Vector2 relativeVelocity;
};

class ContactHandler {
public:
    virtual ~ContactHandler() = default;
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace engine::physics
