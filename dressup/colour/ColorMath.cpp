/*
 * Converts colours between float channels, hue-saturation-value, hex text and picture pixels,
 * keeping no state between calls. Hue runs from 0 to 1 for a full turn. Through8Bits and HexText
 * clamp and round to 256 steps, while ToHsv and FromHsv do neither. ToHsv ignores alpha, so the
 * caller hands it to FromHsv itself.
 */
#include "dressup/colour/ColorMath.h"

#include <algorithm>
#include <cmath>

namespace dressup {

namespace {

float Channel8(float value) {
    float clamped = std::clamp(value, 0.0f, 1.0f);
    // For example 0.5 becomes 127.5, rounds to 128 and returns as about 0.502.
    return std::nearbyint(clamped * 255.0f) / 255.0f;  // ties to even
}

int Byte(float value) {
    return static_cast<int>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

engine::Color Through8Bits(const engine::Color& c) {
    return {Channel8(c.r), Channel8(c.g), Channel8(c.b), Channel8(c.a)};
}

void ToHsv(const engine::Color& c, float& h, float& s, float& v) {
    float max = std::max({c.r, c.g, c.b}), min = std::min({c.r, c.g, c.b});
    v = max;
    float delta = max - min;
    // Black would divide by zero, so its saturation is 0; any grey gets hue 0 below for the same
    // reason.
    s = max == 0 ? 0 : delta / max;
    if (delta == 0) {
        h = 0;
        return;
    }
    if (max == c.r)
        h = (c.g - c.b) / delta / 6.0f;
    else if (max == c.g)
        h = (2 + (c.b - c.r) / delta) / 6.0f;
    else
        h = (4 + (c.r - c.g) / delta) / 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.083, which wraps to about
    // 0.917.
    if (h < 0) h += 1;
}

engine::Color FromHsv(float h, float s, float v, float a) {
    // No clamping: a saturation pushed past 1 gives channels outside 0..1.
    float hh = (h - std::floor(h)) * 6.0f;
    // A tiny negative hue can round up to a full 6 here, and the remainder brings it back to
    // sector 0. Hue 0.5 gives hh = 3, so sector 3 with f = 0: cyan at full saturation.
    int sector = static_cast<int>(hh) % 6;
    float f = hh - std::floor(hh);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p, a};
        case 1:
            return {q, v, p, a};
        case 2:
            return {p, v, t, a};
        case 3:
            return {p, q, v, a};
        case 4:
            return {t, p, v, a};
        default:
            return {v, p, q, a};
    }
}

std::string HexText(const engine::Color& c) {
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    for (float channel : {c.r, c.g, c.b, c.a}) {
        int b = Byte(channel);
        // High digit first: 128 gives "80". Opaque red is "FF0000FF", without the '#' that
        // ParseHtmlColor demands.
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

std::optional<engine::Color> ParseHtmlColor(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    text.remove_prefix(1);
    size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    int values[8];
    for (size_t i = 0; i < n; ++i)
        if ((values[i] = HexDigit(text[i])) < 0) return std::nullopt;
    // Alpha starts at 1, so the forms with 3 or 6 digits are opaque.
    float channels[4] = {0, 0, 0, 1};
    bool shortForm = n <= 4;
    size_t count = shortForm ? n : n / 2;
    for (size_t i = 0; i < count; ++i) {
        // Times 17 doubles a digit: A is 10 and gives 170, the same as AA.
        int byte = shortForm ? values[i] * 17 : values[2 * i] * 16 + values[2 * i + 1];
        channels[i] = byte / 255.0f;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

engine::Color PixelAt(const engine::Image& picture, int x, int y) {
    // An empty picture must return before the clamps, whose upper bound would be -1, below the
    // lower one.
    if (picture.width() <= 0 || picture.height() <= 0) return {0, 0, 0, 0};
    x = std::clamp(x, 0, picture.width() - 1);
    y = std::clamp(y, 0, picture.height() - 1);
    // Pictures keep their rows from the top.
    engine::Pixel p = picture.GetPixel(x, picture.height() - 1 - y);
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f};
}

}  // namespace dressup
