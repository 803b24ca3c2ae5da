#pragma once
// A texture handle: a name, a size, and its pixels when they are in memory
// (rows from the bottom, as the UI reads textures). The renderer and the
// resource loader fill the pixels; a texture without them draws as a
// placeholder. A texture may be given a loader instead: its pixels are then
// decoded the first time anything asks for them, so a picture nobody shows
// costs only its handle.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

class Texture2D {
public:
    Texture2D() = default;
    Texture2D(std::string name, int width, int height);
    static std::shared_ptr<Texture2D> Create(std::string name, int width, int height);

    // Fills `rgba` (rows from the bottom, width x height x 4 bytes) or returns false.
    using PixelLoader = std::function<bool(std::vector<unsigned char>& rgba)>;

    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }
    bool hasPixels() const {
        LoadPending();
        return !pixels_.empty();
    }
    // Pixels come from `loader` the first time they are asked for (at most once; a
    // loader that fails leaves the texture without pixels).
    void SetPixelLoader(PixelLoader loader);
    // Whether the pixels are still to be loaded.
    bool pixelsPending() const;
    // Loads the pending pixels of all these textures at once, spread over a few worker
    // threads (the caller's among them), and returns when every one is done: what a
    // frame is about to draw, so its pictures don't decode one after another. Each is
    // still loaded once; those already loaded (or without a loader) are skipped.
    static void LoadPending(const std::vector<const Texture2D*>& textures);
    // Allocates transparent black pixels for a CPU-readable texture.
    void AllocatePixels();
    // Coordinates are clamped to the texture (origin bottom-left); no pixels read as transparent.
    Color GetPixel(int x, int y) const;
    // Allocates the pixels on first write; ignored outside the texture.
    void SetPixel(int x, int y, Color color);
    // 8-bit RGBA rows from the bottom; empty until pixels exist.
    const std::vector<unsigned char>& rgba() const {
        LoadPending();
        return pixels_;
    }
    // Writable pixels: taking them counts as a change (a new stamp).
    std::vector<unsigned char>& rgba() {
        LoadPending();
        stamp_ = NextStamp();
        return pixels_;
    }
    // Names these pixels: a new value, unique in the process, after every change, so a
    // drawing cache keyed by it never shows stale pixels.
    uint64_t stamp() const { return stamp_; }
    static uint64_t NextStamp();

private:
    void LoadPending() const;

    int width_ = 0;
    int height_ = 0;
    // Loaded pixels count as the texture's own: filled through a const read.
    mutable std::vector<unsigned char> pixels_;
    mutable PixelLoader loader_;
    mutable std::once_flag loaded_;
    mutable std::atomic<bool> hasLoader_ = false;
    uint64_t stamp_ = NextStamp();
};

}  // namespace engine::ui
