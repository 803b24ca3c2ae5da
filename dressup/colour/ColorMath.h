#pragma once
// Colour arithmetic of the colour tools: 8-bit channels (clamped to 0..1,
// times 255, rounded half to even), hue/saturation/value without clamping,
// and the 8-digit RRGGBBAA text.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/image/Image.h"

namespace dressup {

// Through 8 bits and back: every channel a multiple of 1/255.
engine::Color Through8Bits(const engine::Color& c);
void ToHsv(const engine::Color& c, float& h, float& s, float& v);
engine::Color FromHsv(float h, float s, float v, float a = 1);
// "RRGGBBAA", upper case.
std::string HexText(const engine::Color& c);
// "#" + 3, 4, 6 or 8 hex digits; none when it doesn't parse.
std::optional<engine::Color> ParseHtmlColor(std::string_view text);
// The picture's pixel at (x, y) counted from its bottom-left corner, the
// coordinates clamped into the picture.
engine::Color PixelAt(const engine::Image& picture, int x, int y);

}  // namespace dressup
