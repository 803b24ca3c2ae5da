#pragma once
// A clock-wipe fill: the part of a rect swept from a start direction about a
// centre (a corner for 90 degrees, an edge's middle for 180, the middle for
// 360), clockwise or not, for a fraction of the full sweep. Measured in the
// rect's own fractions, so a wide rect's quarter ends at its corner.

#include "engine/render/Shape.h"
#include "engine/ui/Image.h"

namespace engine::render {

class RadialFill : public Shape {
public:
    // For the radial fill methods; origins as ui::Image documents them.
    RadialFill(ui::Image::FillMethod method, int origin, bool clockwise, float amount);

    bool Inside(float a, float b) const override;
    // Wedges of at most 90 degrees, each cut from the rect (so each is convex).
    std::vector<Polygon> Pieces(float pixels) const override;

private:
    float centerA_ = 0.5f, centerB_ = 0.5f;
    float start_ = 0;  // degrees, counter-clockwise from +x
    float sweep_ = 360;
    bool clockwise_ = true;
    float amount_ = 1;
};

}  // namespace engine::render
