#include "engine/render/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::render {

std::vector<Polygon> DiscShape::Pieces(float pixels) const {
    // About one corner every three pixels of rim, never fewer than a dozen.
    int corners = std::clamp(static_cast<int>(pixels), 12, 96);
    Polygon disc;
    disc.reserve(corners);
    for (int i = 0; i < corners; ++i) {
        float t = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / corners;
        disc.push_back({0.5f + 0.5f * std::cos(t), 0.5f + 0.5f * std::sin(t)});
    }
    return {disc};
}

}  // namespace engine::render
