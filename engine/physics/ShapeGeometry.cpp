/*
 * Answers geometry questions about circles and rotated boxes given in world coordinates: bounds,
 * point containment and overlap. The overlap test goes from cheap to costly: bounds first, then
 * closed forms for two circles or two unrotated boxes, and Box2D for the rest.
 */
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

namespace {
// Box2D can't make a polygon of no area; a degenerate box is a sliver.
constexpr float kMinHalf = 1e-4f;

// Inclusive on both axes, so boxes that share just an edge count as touching.
bool BoundsTouch(const Bounds2D& a, const Bounds2D& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}
}  // namespace

Bounds2D ColliderShape::bounds() const {
    if (circle)
        return {{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
    // The extents of the turned box along the world axes: half extents 2 by 1 turned 90 degrees
    // give ex = 1 and ey = 2.
    float c = std::abs(std::cos(angle)), s = std::abs(std::sin(angle));
    float ex = halfExtents.x * c + halfExtents.y * s;
    float ey = halfExtents.x * s + halfExtents.y * c;
    return {{center.x - ex, center.y - ey}, {center.x + ex, center.y + ey}};
}

bool ColliderShape::Contains(Vector2 point) const {
    float dx = point.x - center.x, dy = point.y - center.y;
    if (circle) return dx * dx + dy * dy <= radius * radius;
    // Turns the offset back into the box's own axes. With half extents 2 by 1 at 90 degrees, the
    // offset (0, 1.5) becomes (1.5, 0), which is inside.
    float c = std::cos(-angle), s = std::sin(-angle);
    float lx = dx * c - dy * s, ly = dx * s + dy * c;
    return std::abs(lx) <= halfExtents.x && std::abs(ly) <= halfExtents.y;
}

WorldB2Shape::WorldB2Shape(const ColliderShape& shape) : circle(shape.circle) {
    if (circle) {
        circleShape.m_p.Set(shape.center.x, shape.center.y);
        circleShape.m_radius = shape.radius;
    } else {
        polygon.SetAsBox(std::max(shape.halfExtents.x, kMinHalf),
                         std::max(shape.halfExtents.y, kMinHalf),
                         b2Vec2(shape.center.x, shape.center.y), shape.angle);
    }
}

bool ShapesOverlap(const ColliderShape& a, const ColliderShape& b) {
    if (!BoundsTouch(a.bounds(), b.bounds())) return false;
    if (a.circle && b.circle) {
        float dx = a.center.x - b.center.x, dy = a.center.y - b.center.y;
        float r = a.radius + b.radius;
        return dx * dx + dy * dy <= r * r;
    }
    if (!a.circle && !b.circle && a.angle == 0 && b.angle == 0)
        return true;  // the boxes' bounds touch
    // Both shapes already carry world positions, hence the identity transform for each.
    WorldB2Shape sa(a), sb(b);
    b2Transform identity;
    identity.SetIdentity();
    return b2TestOverlap(&sa.get(), 0, &sb.get(), 0, identity, identity);
}

}  // namespace engine::physics
