/*
 * Keeps a body's settings in the component and hands them to the physics world whenever the handle
 * is alive there. Each setter stores its value first, so nothing is lost while there is no body.
 * Velocity and position are read from the world, or from the component's own data without one.
 * Enabling makes the body on demand, disabling keeps it, and destroying gives it up.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

namespace {
// Asks Existing() rather than Current(), so a setter or a teardown call doesn't create a world as
// a side effect.
PhysicsWorld* LiveWorld(BodyHandle handle) {
    PhysicsWorld* world = PhysicsWorld::Existing();
    return world && world->IsAlive(handle) ? world : nullptr;
}
}  // namespace

void Rigidbody2D::OnEnable() {
    PhysicsWorld& world = PhysicsWorld::Current();
    // A body that was only disabled is used again; a dead handle, as after a change of world, gets
    // a new one.
    if (!world.IsAlive(handle_)) handle_ = world.CreateBody(this);
    world.SetBodyEnabled(handle_, true);
}

void Rigidbody2D::OnDisable() {
    if (PhysicsWorld* world = LiveWorld(handle_)) world->SetBodyEnabled(handle_, false);
}

void Rigidbody2D::OnDestroy() {
    if (PhysicsWorld* world = LiveWorld(handle_)) world->DestroyBody(handle_);
    handle_ = {};
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    type_ = type;
    if (PhysicsWorld* world = LiveWorld(handle_)) world->ApplySettings(this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (PhysicsWorld* world = LiveWorld(handle_)) world->ApplySettings(this);
}

void Rigidbody2D::SetMass(float mass) {
    // Zero, negative and NaN masses all fail the comparison and become 1e-4.
    mass_ = mass > 0 ? mass : 1e-4f;
    if (PhysicsWorld* world = LiveWorld(handle_)) world->ApplySettings(this);
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (PhysicsWorld* world = LiveWorld(handle_)) world->ApplySettings(this);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (PhysicsWorld* world = LiveWorld(handle_)) world->ApplySettings(this);
}

void Rigidbody2D::SetBounciness(float value) {
    bounciness_ = value;
    if (PhysicsWorld* world = LiveWorld(handle_)) world->ApplySettings(this);
}

void Rigidbody2D::SetFriction(float value) {
    friction_ = value;
    if (PhysicsWorld* world = LiveWorld(handle_)) world->ApplySettings(this);
}

Vector2 Rigidbody2D::velocity() const {
    if (PhysicsWorld* world = LiveWorld(handle_)) return world->BodyVelocity(handle_);
    return velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    // Stored even while a body is alive, since velocity() falls back on it.
    velocity_ = velocity;
    if (PhysicsWorld* world = LiveWorld(handle_)) world->SetBodyVelocity(handle_, velocity);
}

Vector2 Rigidbody2D::position() const {
    if (PhysicsWorld* world = LiveWorld(handle_)) return world->BodyPosition(handle_);
    Vector3 p = transform()->position();
    return {p.x, p.y};
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (PhysicsWorld* world = LiveWorld(handle_))
        world->ApplyForce(handle_, force, mode == ForceMode2D::Impulse);
}

void Rigidbody2D::MovePosition(Vector2 target) {
    // Only notes the target; a second call before it is used replaces the first.
    hasMoveTarget_ = true;
    moveTarget_ = target;
}

}  // namespace engine::physics
