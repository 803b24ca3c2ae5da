#pragma once
// A Box2D body moving its scene object. Dynamic bodies fall (gravityScale),
// take forces and collide; kinematic bodies move only by velocity or
// MovePosition and push without being pushed; static bodies stay put. The
// colliders on the same object are the body's shapes. Moving the object's
// transform teleports the body at the next step.
//
// The body lives in the physics world behind a BodyHandle; once the
// component is destroyed the handle reads as gone.

#include "engine/core/Math.h"
#include "engine/physics/BodyHandle.h"
#include "engine/scene/Component.h"

namespace engine::physics {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
    ENGINE_COMPONENT("engine.physics.Rigidbody2D")
public:
    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // 0 no bounce, 1 full bounce; applies to the body's colliders.
    float bounciness() const { return bounciness_; }
    void SetBounciness(float value);
    float friction() const { return friction_; }
    void SetFriction(float value);

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    float speed() const { return velocity().Magnitude(); }
    Vector2 position() const;
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // Kinematic: arrives at `target` by the end of the next physics step.
    void MovePosition(Vector2 target);

    BodyHandle handle() const { return handle_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    BodyHandle handle_;
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1;
    float mass_ = 1;
    float drag_ = 0;
    bool freezeRotation_ = false;
    float bounciness_ = 0;
    float friction_ = 0.4f;
    Vector2 velocity_;  // kept until the body exists, and restored after a MovePosition step
    bool hasMoveTarget_ = false;
    Vector2 moveTarget_;
    Vector3 lastWritten_;  // where the last step put the transform
    bool written_ = false;
};

}  // namespace engine::physics
