#include "engine/render/RadialFill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/PolygonClip.h"

namespace engine::render {

namespace {

struct Corner {
    float a, b;
};

}  // namespace

RadialFill::RadialFill(ui::Image::FillMethod method, int origin, bool clockwise, float amount)
    : clockwise_(clockwise), amount_(std::clamp(amount, 0.0f, 1.0f)) {
    origin = ((origin % 4) + 4) % 4;
    using M = ui::Image::FillMethod;
    if (method == M::Radial90) {
        // Corners from the bottom-left, going round clockwise.
        static constexpr Corner kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        centerA_ = kCorners[origin].a;
        centerB_ = kCorners[origin].b;
        sweep_ = 90;
        // Clockwise starts along the edge that runs clockwise-first from the corner.
        float cw = 90 - 90.0f * origin;
        start_ = clockwise ? cw : cw - 90;
    } else if (method == M::Radial180) {
        // Edge middles: bottom, right, top, left.
        static constexpr Corner kEdges[4] = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
        static constexpr float kClockwiseStart[4] = {180, -90, 0, 90};
        centerA_ = kEdges[origin].a;
        centerB_ = kEdges[origin].b;
        sweep_ = 180;
        start_ = clockwise ? kClockwiseStart[origin] : kClockwiseStart[origin] - 180;
    } else {
        // From the middle, starting towards the bottom, right, top or left edge.
        sweep_ = 360;
        start_ = -90 + 90.0f * origin;
    }
}

bool RadialFill::Inside(float a, float b) const {
    if (amount_ >= 1) return true;
    if (amount_ <= 0) return false;
    float angle = std::atan2(b - centerB_, a - centerA_) * 180.0f / std::numbers::pi_v<float>;
    float turned = clockwise_ ? start_ - angle : angle - start_;
    turned = std::fmod(turned, 360.0f);
    if (turned < 0) turned += 360;
    return turned <= amount_ * sweep_;
}

std::vector<Polygon> RadialFill::Pieces(float) const {
    const Polygon square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (amount_ >= 1) return {square};
    if (amount_ <= 0) return {};
    // The swept angles, counter-clockwise from `low` to `low + swept`.
    float swept = amount_ * sweep_;
    float low = clockwise_ ? start_ - swept : start_;
    std::vector<Polygon> pieces;
    Vector2 c{centerA_, centerB_};
    for (float from = 0; from < swept; from += 90) {
        float to = std::min(swept, from + 90);
        float t0 = (low + from) * std::numbers::pi_v<float> / 180;
        float t1 = (low + to) * std::numbers::pi_v<float> / 180;
        // Left of the first ray and right of the second: the wedge between them.
        double d0x = std::cos(t0), d0y = std::sin(t0), d1x = std::cos(t1), d1y = std::sin(t1);
        HalfPlane afterFirst{-(d0x * c.y - d0y * c.x), -d0y, d0x};
        HalfPlane beforeSecond{d1x * c.y - d1y * c.x, d1y, -d1x};
        Polygon wedge = PolygonClip::Keep(PolygonClip::Keep(square, afterFirst), beforeSecond);
        if (!wedge.empty()) pieces.push_back(std::move(wedge));
    }
    return pieces;
}

}  // namespace engine::render
