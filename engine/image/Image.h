#pragma once
// A picture in memory: RGBA, 8 bits a channel, rows from the top (as image
// files and SDL surfaces store them). FlipVertical turns it into the
// bottom-up order of screen reads and back.

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

enum class ScaleFilter { Nearest, Bilinear };

class Image {
public:
    Image() = default;
    // Transparent black; an empty picture when either side is not positive.
    Image(int width, int height);
    // None when `rgba` is not width * height * 4 bytes.
    static std::optional<Image> FromRgba(int width, int height, std::vector<uint8_t> rgba);
    // From 3-byte RGB pixels, opaque.
    static std::optional<Image> FromRgb(int width, int height, const std::vector<uint8_t>& rgb);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& pixels() { return pixels_; }
    uint8_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_ * 4; }
    const uint8_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_ * 4; }

    // Coordinates are clamped to the picture; an empty picture reads as transparent.
    Pixel GetPixel(int x, int y) const;
    // Ignored outside the picture.
    void SetPixel(int x, int y, Pixel pixel);
    void Fill(Pixel pixel);

    void FlipVertical();
    // An empty picture when either side is not positive.
    Image Scaled(int width, int height, ScaleFilter filter = ScaleFilter::Bilinear) const;
    // The part of the rectangle that lies inside the picture (maybe empty).
    Image Cropped(int x, int y, int width, int height) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
