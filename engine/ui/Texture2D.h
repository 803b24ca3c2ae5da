#pragma once
// A texture handle: a name, a size, and its pixels when they are in memory
// (rows from the bottom, as the UI reads textures). The renderer and the
// resource loader fill the pixels; a texture without them draws as a
// placeholder.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

class Texture2D {
public:
    Texture2D() = default;
    Texture2D(std::string name, int width, int height);
    static std::shared_ptr<Texture2D> Create(std::string name, int width, int height);

    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }
    bool hasPixels() const { return !pixels_.empty(); }
    // Allocates transparent black pixels for a CPU-readable texture.
    void AllocatePixels();
    // Coordinates are clamped to the texture (origin bottom-left); no pixels read as transparent.
    Color GetPixel(int x, int y) const;
    // Allocates the pixels on first write; ignored outside the texture.
    void SetPixel(int x, int y, Color color);
    // 8-bit RGBA rows from the bottom; empty until pixels exist.
    const std::vector<unsigned char>& rgba() const { return pixels_; }
    std::vector<unsigned char>& rgba() { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> pixels_;
};

}  // namespace engine::ui
