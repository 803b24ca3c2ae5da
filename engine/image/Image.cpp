/*
 * Holds RGBA pictures in one packed byte vector and copies, scales, flips and crops them. The
 * constructor and the From functions set the sides and the vector together, so its size is width *
 * height * 4, and a picture with a zero side is stored as 0 x 0. GetPixel clamps its coordinates,
 * which lets Scaled sample past the edges without checks of its own.
 */
#include "engine/image/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

size_t ByteCount(int width, int height, int channels) {
    // Widened before multiplying, since a product of plain ints could overflow for large sides.
    return static_cast<size_t>(width) * static_cast<size_t>(height) * channels;
}

// Source position of a target pixel centre, in source pixels.
double SourceCoordinate(int target, int targetSize, int sourceSize) {
    // Shrinking 4 pixels to 2 puts target 0 at 0.5, midway between source pixels 0 and 1.
    // Enlarging 2 to 4 puts it at -0.25, outside the picture.
    return (target + 0.5) * sourceSize / targetSize - 0.5;
}

uint8_t Lerp(uint8_t a, uint8_t b, double t) {
    // The bytes are promoted to int, so a falling step works too: from 200 to 100 at 0.25 gives
    // 175.
    return static_cast<uint8_t>(std::lround(a + (b - a) * t));
}

Pixel Mix(Pixel a, Pixel b, double t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace

Image::Image(int width, int height) {
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    pixels_.assign(ByteCount(width, height, 4), 0);
}

std::optional<Image> Image::FromRgba(int width, int height, std::vector<uint8_t> rgba) {
    // Negative sides are refused first because ByteCount would turn them into huge sizes.
    if (width < 0 || height < 0 || rgba.size() != ByteCount(width, height, 4)) return std::nullopt;
    Image image;
    if (width == 0 || height == 0) return image;
    image.width_ = width;
    image.height_ = height;
    // Takes over the caller's buffer instead of copying the pixels.
    image.pixels_ = std::move(rgba);
    return image;
}

std::optional<Image> Image::FromRgb(int width, int height, const std::vector<uint8_t>& rgb) {
    if (width < 0 || height < 0 || rgb.size() != ByteCount(width, height, 3)) return std::nullopt;
    Image image(width, height);
    for (size_t i = 0, n = rgb.size() / 3; i < n; ++i) {
        std::memcpy(&image.pixels_[i * 4], &rgb[i * 3], 3);
        image.pixels_[i * 4 + 3] = 255;
    }
    return image;
}

Pixel Image::GetPixel(int x, int y) const {
    // Has to come before the clamps, whose upper bound would be -1 for an empty picture.
    if (empty()) return {};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = Row(y) + static_cast<size_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::SetPixel(int x, int y, Pixel pixel) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = Row(y) + static_cast<size_t>(x) * 4;
    p[0] = pixel.r;
    p[1] = pixel.g;
    p[2] = pixel.b;
    p[3] = pixel.a;
}

void Image::Fill(Pixel pixel) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, pixel);
}

void Image::FlipVertical() {
    size_t rowBytes = static_cast<size_t>(width_) * 4;
    // Swaps rows from both ends inwards; the middle row of an odd height stays in place.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(Row(top), Row(top) + rowBytes, Row(bottom));
}

Image Image::Scaled(int width, int height, ScaleFilter filter) const {
    Image out(width, height);
    // Scaling an empty picture gives transparent black of the requested size.
    if (out.empty() || empty()) return out;
    for (int y = 0; y < height; ++y) {
        double sy = SourceCoordinate(y, height, height_);
        for (int x = 0; x < width; ++x) {
            double sx = SourceCoordinate(x, width, width_);
            if (filter == ScaleFilter::Nearest) {
                out.SetPixel(x, y,
                             GetPixel(static_cast<int>(std::floor(sx + 0.5)),
                                      static_cast<int>(std::floor(sy + 0.5))));
                continue;
            }
            // Rounding down rather than towards zero keeps the weights within 0..1: -0.25 gives x0
            // = -1 and tx = 0.75. GetPixel then clamps both neighbours to column 0, which yields
            // the edge colour.
            int x0 = static_cast<int>(std::floor(sx));
            int y0 = static_cast<int>(std::floor(sy));
            double tx = sx - x0, ty = sy - y0;
            Pixel top = Mix(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
            Pixel bottom = Mix(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
            out.SetPixel(x, y, Mix(top, bottom, ty));
        }
    }
    return out;
}

Image Image::Cropped(int x, int y, int width, int height) const {
    long long left = std::max(0, x), top = std::max(0, y);
    // Summed as long long so that a large `x` plus `width` cannot overflow. With x = -2 and width
    // = 5 on a wide enough picture, columns 0 to 2 remain.
    long long right = std::min<long long>(width_, static_cast<long long>(x) + width);
    long long bottom = std::min<long long>(height_, static_cast<long long>(y) + height);
    // Also catches a negative width or height and a rectangle wholly outside the picture.
    if (right <= left || bottom <= top) return {};
    Image out(static_cast<int>(right - left), static_cast<int>(bottom - top));
    size_t rowBytes = static_cast<size_t>(out.width_) * 4;
    for (int row = 0; row < out.height_; ++row)
        std::memcpy(out.Row(row), Row(static_cast<int>(top) + row) + left * 4, rowBytes);
    return out;
}

}  // namespace engine
