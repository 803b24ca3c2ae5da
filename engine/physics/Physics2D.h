#pragma once
// Queries over the colliders as they are now (no step needed after moving an
// object). Disabled colliders and inactive objects are skipped; where several
// colliders match, the one drawn on top comes first (the later in the object
// tree: a child above its parent, a later sibling above an earlier one), and
// among equals the later created.

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/BodyHandle.h"

namespace engine::physics {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static Collider2D* OverlapPoint(Vector2 point);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point);
    // Every collider that touches the circle.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius);
    static Collider2D* OverlapCircle(Vector2 center, float radius);
    // The nearest hit along the ray; a ray starting inside a collider hits it
    // at distance 0, so a zero-length ray is a point query.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1e30f);

    static Vector2 gravity();
    static void SetGravity(Vector2 value);
    // Whether a body handle still names a live body.
    static bool IsAlive(BodyHandle handle);
};

}  // namespace engine::physics
