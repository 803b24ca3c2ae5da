#pragma once
// The Box2D world of the running Application and the registry of every
// enabled collider. It is made on first use (a new Application starts a new
// one); the Application steps it once per fixed step, after the components'
// FixedUpdate and the fixed-step routines:
//
//   transforms -> bodies and shapes, Box2D step, bodies -> transforms,
//   the trigger pass, then every contact found in the step is delivered.
//
// Box2D 2.4 makes no contact between two bodies unless one is dynamic, so
// triggers don't come from Box2D at all: the trigger pass tests every pair of
// a trigger and another collider, one of them on a body, and keeps the pairs
// from step to step to tell enters from exits. Solid contacts come from
// Box2D's contact listener, queued during its step.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/BodyHandle.h"

namespace engine::physics {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld {
public:
    // The world of the current Application, made on first use.
    static PhysicsWorld& Current();
    // The world when one exists; none after a new Application started.
    static PhysicsWorld* Existing();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);

    // One physics step of `dt` seconds.
    void Step(float dt);
    // The main loop's fixed step: steps the world when there is one.
    static void StepExisting(float dt);

    bool IsAlive(BodyHandle handle) const;
    // The body's component, none once it is gone.
    Rigidbody2D* BodyOwner(BodyHandle handle) const;
    int bodyCount() const;

    // Enabled colliders, latest created first.
    std::vector<Collider2D*> ActiveColliders() const;
    // Orders colliders the way they draw, the topmost (latest in the hierarchy) first.
    static void SortTopmostFirst(std::vector<Collider2D*>& colliders);

    // Used by the components.
    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);
    BodyHandle CreateBody(Rigidbody2D* body);
    void DestroyBody(BodyHandle handle);
    void SetBodyEnabled(BodyHandle handle, bool enabled);
    void ApplySettings(Rigidbody2D* body);
    Vector2 BodyVelocity(BodyHandle handle) const;
    void SetBodyVelocity(BodyHandle handle, Vector2 velocity);
    Vector2 BodyPosition(BodyHandle handle) const;
    void ApplyForce(BodyHandle handle, Vector2 force, bool impulse);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::physics
