/*
 * Cuts convex polygons against half-planes, one straight line at a time. QuadInverse turns a quad
 * into linear functions whose four bounds serve as the cutting lines. Inside passes the polygon
 * through them in turn, while Outside splits off what each line rejects and carries on with the
 * rest.
 */
#include "engine/render/PolygonClip.h"

#include <cmath>

namespace engine::render {

QuadInverse::QuadInverse(const Quad& q) {
    double det = static_cast<double>(q.u.x) * q.v.y - static_cast<double>(q.u.y) * q.v.x;
    // A quad squashed to a line or a point has no inverse, so `valid` stays false: Inside then
    // returns nothing and Outside the whole polygon.
    if (!std::isfinite(det) || std::abs(det) < 1e-9) return;
    double ox = q.origin.x, oy = q.origin.y;
    ax = q.v.y / det;
    ay = -q.v.x / det;
    a0 = -(ox * ax + oy * ay);
    bx = -q.u.y / det;
    by = q.u.x / det;
    b0 = -(ox * bx + oy * by);
    valid = std::isfinite(a0) && std::isfinite(b0) && std::isfinite(ax) && std::isfinite(ay) &&
            std::isfinite(bx) && std::isfinite(by);
}

std::array<HalfPlane, 4> QuadInverse::Sides() const {
    return {HalfPlane{a0, ax, ay}, HalfPlane{1 - a0, -ax, -ay}, HalfPlane{b0, bx, by},
            HalfPlane{1 - b0, -bx, -by}};
}

Polygon PolygonClip::Keep(const Polygon& polygon, const HalfPlane& side) {
    Polygon out;
    size_t n = polygon.size();
    if (n < 3) return out;
    out.reserve(n + 2);
    for (size_t i = 0; i < n; ++i) {
        Vector2 p = polygon[i], q = polygon[(i + 1) % n];
        double fp = side.At(p), fq = side.At(q);
        if (fp >= 0) out.push_back(p);
        if ((fp >= 0) != (fq >= 0)) {
            // One value is negative and the other is not, so the divisor cannot be zero. With fp =
            // 3 and fq = -1, t is 0.75, three quarters of the way from p to q.
            double t = fp / (fp - fq);
            out.push_back({static_cast<float>(p.x + (q.x - p.x) * t),
                           static_cast<float>(p.y + (q.y - p.y) * t)});
        }
    }
    if (out.size() < 3) out.clear();
    return out;
}

Polygon PolygonClip::Inside(const Polygon& polygon, const QuadInverse& quad) {
    if (!quad.valid) return {};
    Polygon out = polygon;
    for (const HalfPlane& side : quad.Sides()) {
        out = Keep(out, side);
        if (out.empty()) break;
    }
    return out;
}

std::vector<Polygon> PolygonClip::Outside(const Polygon& polygon, const QuadInverse& quad) {
    if (!quad.valid) return {polygon};
    // Piece i lies past side i and within the sides before it, so the pieces never overlap.
    std::vector<Polygon> pieces;
    Polygon rest = polygon;
    for (const HalfPlane& side : quad.Sides()) {
        if (rest.empty()) break;
        Polygon past = Keep(rest, side.Flipped());
        // Moving `past` away is fine because the next cut reads `rest`, which still holds the
        // uncut remainder.
        if (!past.empty()) pieces.push_back(std::move(past));
        rest = Keep(rest, side);
    }
    return pieces;
}

Polygon PolygonClip::Corners(const Quad& q) {
    return {q.origin, q.origin + q.u, q.origin + q.u + q.v, q.origin + q.v};
}

}  // namespace engine::render
