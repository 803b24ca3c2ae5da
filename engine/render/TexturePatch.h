#pragma once
// Pixels a quad is painted from: an RGBA buffer and the texel rectangle its
// corners map to. Texel coordinates count from the bottom row up whatever
// order the rows are stored in; x0 > x1 (or y0 > y1) mirrors the picture.
// The stamp names the pixels (a new one after every change) and `keep`
// holds their owner until the frame has been drawn.

#include <cstdint>
#include <memory>

namespace engine::render {

struct TexturePatch {
    const uint8_t* rgba = nullptr;
    int width = 0;
    int height = 0;
    bool rowsFromTop = true;  // engine::Image order; textures store rows from the bottom
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool smooth = true;   // bilinear; off for pictures drawn pixel for pixel (labels)
    bool repeat = false;  // coordinates past the texture wrap round (scrolling backgrounds)
    uint64_t stamp = 0;
    std::shared_ptr<const void> keep;
};

}  // namespace engine::render
