/*
 * A name is hashed, the hash picks a colour, and the card is painted in that colour before the
 * name is blended over it. The order matters: the lettering reads the alpha the card left behind
 * to stay within its outline. Finished cards sit in one static cache keyed by name, final pixel
 * size and whether the name is written, so painting happens only on a miss.
 */
#include "engine/render/PlaceholderArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>

#include "engine/render/Blend.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/TextRun.h"
#include "engine/ui/Texture2D.h"

namespace engine::render {

namespace {

// Reaching this count empties the whole cache, so cards still in use are painted again when next
// asked for.
constexpr size_t kMaxCached = 512;

uint32_t Hash(std::string_view text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Hue is in degrees from 0 up to 360, the rest 0 to 1. Hue 90, s 0.5, v 0.8: c = 0.4, x = 0.2, m =
// 0.4, sector 1, giving (0.6, 0.8, 0.4).
Color FromHsv(float hue, float s, float v) {
    float c = v * s, x = c * (1 - std::abs(std::fmod(hue / 60.0f, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    int sector = static_cast<int>(hue / 60.0f) % 6;
    switch (sector) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, 1};
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Coverage (0..1) of the pixel centre (x, y) by a rectangle with round corners.
float RoundedCoverage(float x, float y, float w, float h, float radius) {
    // The nearest point of the rectangle shrunk by the radius: beside a straight side the distance
    // is measured square to it, in a corner from the arc's centre.
    float cx = std::clamp(x, radius, w - radius), cy = std::clamp(y, radius, h - radius);
    float d = std::hypot(x - cx, y - cy);
    // Half a pixel either side of the outline fades from 1 to 0, with 0.5 exactly on it, which
    // smooths the edge.
    return std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
}

void DrawCard(Image& image, Color fill) {
    float w = static_cast<float>(image.width()), h = static_cast<float>(image.height());
    // Both scale with the shorter side: a 100 x 100 card gets a radius of 18 and a rim 2.5 wide.
    float radius = std::max(1.0f, std::min(w, h) * 0.18f);
    float edge = std::max(1.0f, std::min(w, h) / 40.0f);
    Color rim{fill.r * 0.7f, fill.g * 0.7f, fill.b * 0.7f, 1};
    for (int y = 0; y < image.height(); ++y) {
        uint8_t* row = image.Row(y);
        for (int x = 0; x < image.width(); ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float outer = RoundedCoverage(px, py, w, h, radius);
            if (outer <= 0) continue;
            float inner = RoundedCoverage(px - edge, py - edge, w - 2 * edge, h - 2 * edge,
                                          std::max(0.5f, radius - edge));
            // Pixels only partly inside the inner rectangle take the rim colour whole, so that
            // boundary is not blended; only the outer edge is, through alpha.
            Color c = inner >= 1 ? fill : rim;
            uint8_t* d = row + static_cast<size_t>(x) * 4;
            d[0] = Byte(c.r);
            d[1] = Byte(c.g);
            d[2] = Byte(c.b);
            d[3] = Byte(outer);
        }
    }
}

void WriteName(Image& image, const std::string& name, Color fill) {
    float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    // Dark ink on light cards, white on the others, to keep the name readable.
    Color ink = luminance > 0.55f ? Color{0.12f, 0.12f, 0.12f, 1} : Color{1, 1, 1, 1};
    float side = static_cast<float>(std::min(image.width(), image.height()));
    TextRequest request;
    // The text size is a seventh of the shorter side, held between 7 and 22: a side of 70 gives
    // 10, a side of 256 stops at 22.
    request.runs.push_back({name, false, false, ink, std::clamp(side / 7.0f, 7.0f, 22.0f), {}});
    request.width = image.width() * 0.86f;
    request.height = image.height() * 0.86f;
    request.alignment = ui::TextAnchor::MiddleCenter;
    TextPicture text = TextPainter::Render(request);
    // 0.07 of margin on each side and 0.86 of text box make up the full width; the picture's own
    // offset is added to that.
    int ox = static_cast<int>(std::lround(image.width() * 0.07f + text.left));
    int oy = static_cast<int>(std::lround(image.height() * 0.07f + text.top));
    for (int y = 0; y < text.image.height(); ++y) {
        int ty = oy + y;
        // Text can come out larger than the card, so rows and columns beyond it are skipped rather
        // than written outside the image.
        if (ty < 0 || ty >= image.height()) continue;
        const uint8_t* src = text.image.Row(y);
        uint8_t* row = image.Row(ty);
        for (int x = 0; x < text.image.width(); ++x) {
            int tx = ox + x;
            if (tx < 0 || tx >= image.width()) continue;
            const uint8_t* s = src + static_cast<size_t>(x) * 4;
            uint8_t* d = row + static_cast<size_t>(tx) * 4;
            if (s[3] == 0 || d[3] == 0) continue;
            int keep = d[3];  // the ink stays inside the card's rounded corners
            BlendOver(d, s[0], s[1], s[2], s[3]);
            d[3] = static_cast<uint8_t>(keep);
        }
    }
}

}  // namespace

Color PlaceholderArt::ColorOf(std::string_view name) {
    uint32_t h = Hash(name);
    // Hue, saturation and value read the hash from different bit positions so that they vary
    // apart. Saturation stays within 0.35 to 0.64 and value within 0.75 to 0.94, so no card turns
    // out grey or dark.
    float hue = static_cast<float>(h % 360);
    float saturation = 0.35f + static_cast<float>((h >> 9) % 30) / 100.0f;
    float value = 0.75f + static_cast<float>((h >> 17) % 20) / 100.0f;
    return FromHsv(hue, saturation, value);
}

Image PlaceholderArt::Make(const std::string& name, int width, int height, bool withName) {
    Image image(std::max(width, 1), std::max(height, 1));
    Color fill = ColorOf(name);
    DrawCard(image, fill);
    if (withName && !name.empty() && std::min(width, height) >= 12) WriteName(image, name, fill);
    return image;
}

// The reference points into the cache and lasts until a later call empties it; copy the Card to
// keep its image longer.
const PlaceholderArt::Card& PlaceholderArt::For(const std::string& name, float width, float height,
                                                bool withName) {
    static std::map<std::tuple<std::string, int, int, bool>, Card> cache;
    // Written as a negation so that NaN is caught too; one bad side replaces both.
    if (!(width > 0) || !(height > 0)) width = height = 128;
    float shrink = std::min(1.0f, kMaxSide / std::max(width, height));
    // Shrinking keeps the proportions, 512 x 128 becoming 256 x 64, and the lower bound keeps a
    // very thin sprite from rounding to 0.
    int w = std::clamp(static_cast<int>(std::lround(width * shrink)), 1, kMaxSide);
    int h = std::clamp(static_cast<int>(std::lround(height * shrink)), 1, kMaxSide);
    auto key = std::make_tuple(name, w, h, withName);
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    if (cache.size() >= kMaxCached) cache.clear();
    Card card{std::make_shared<const Image>(Make(name, w, h, withName)),
              ui::Texture2D::NextStamp()};
    return cache.emplace(key, std::move(card)).first->second;
}

}  // namespace engine::render
