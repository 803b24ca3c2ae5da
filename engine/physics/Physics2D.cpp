/*
 * Answers point, circle and ray queries by testing the current shape of each active collider in
 * turn, without using Box2D's own world queries. The overlap queries sort their matches, and the
 * single-result forms take the front one. Where no world exists these queries find nothing and
 * create nothing, whereas reading or setting gravity creates the world.
 */
#include "engine/physics/Physics2D.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine::physics {

namespace {
std::vector<Collider2D*> Colliders() {
    PhysicsWorld* world = PhysicsWorld::Existing();
    return world ? world->ActiveColliders() : std::vector<Collider2D*>{};
}
}  // namespace

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    auto all = OverlapPointAll(point);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Colliders())
        if (c->OverlapPoint(point)) out.push_back(c);
    PhysicsWorld::SortTopmostFirst(out);
    return out;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius) {
    ColliderShape circle;
    circle.circle = true;
    circle.center = center;
    circle.radius = radius;
    std::vector<Collider2D*> out;
    for (Collider2D* c : Colliders())
        if (ShapesOverlap(circle, c->worldShape())) out.push_back(c);
    PhysicsWorld::SortTopmostFirst(out);
    return out;
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius) {
    auto all = OverlapCircleAll(center, radius);
    return all.empty() ? nullptr : all.front();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
    RaycastHit2D best;
    // A start inside a collider ends the query here, with distance, fraction and normal left at
    // zero.
    if (Collider2D* inside = OverlapPoint(origin)) {
        best.collider = inside;
        best.point = origin;
        return best;
    }
    float length = direction.Magnitude();
    // Checked after the point query, so a zero-length ray can still hit what it starts in, and
    // before the division by length.
    if (distance <= 0 || length == 0) return best;
    Vector2 dir = direction / length;
    // The default distance of 1e30 would overflow a float once squared, so the ray's end is kept
    // within 1e6.
    float reach = std::min(distance, 1e6f);
    b2RayCastInput input;
    input.p1.Set(origin.x, origin.y);
    input.p2.Set(origin.x + dir.x * reach, origin.y + dir.y * reach);
    input.maxFraction = 1;
    // The shapes are already in world units, so no further transform applies.
    b2Transform identity;
    identity.SetIdentity();
    // Starts above the largest possible fraction of 1, so the first hit is taken. On equal
    // fractions the earlier one in the list stays, which is the later created.
    float bestFraction = 2;
    for (Collider2D* c : Colliders()) {
        WorldB2Shape shape(c->worldShape());
        b2RayCastOutput output;
        if (!shape.get().RayCast(&output, input, identity, 0)) continue;
        if (output.fraction >= bestFraction) continue;
        bestFraction = output.fraction;
        best.collider = c;
        best.fraction = output.fraction;
        // A fraction of 0.25 over a reach of 8 is a distance of 2.
        best.distance = output.fraction * reach;
        best.point = origin + dir * best.distance;
        best.normal = {output.normal.x, output.normal.y};
    }
    return best;
}

Vector2 Physics2D::gravity() {
    return PhysicsWorld::Current().gravity();
}

void Physics2D::SetGravity(Vector2 value) {
    PhysicsWorld::Current().SetGravity(value);
}

bool Physics2D::IsAlive(BodyHandle handle) {
    PhysicsWorld* world = PhysicsWorld::Existing();
    return world && world->IsAlive(handle);
}

}  // namespace engine::physics
