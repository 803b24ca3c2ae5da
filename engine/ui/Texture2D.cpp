/*
 * Keeps a picture's RGBA bytes, decoding them on first need and renewing a stamp when they are
 * changed. Reads and writes inside the texture pass through LoadPending first, which runs the
 * loader under a once-flag, so threads that ask together wait for one decode. The static
 * LoadPending spreads a batch of such decodes over threads before a frame needs them.
 */
#include "engine/ui/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace engine::ui {

namespace {
unsigned char ToByte(float v) {
    float c = std::clamp(v, 0.0f, 1.0f) * 255.0f;
    // In the default rounding mode this goes to the nearest value, so a byte read by GetPixel and
    // written back by SetPixel is unchanged.
    return static_cast<unsigned char>(std::nearbyint(c));
}
}  // namespace

Texture2D::Texture2D(std::string textureName, int width, int height)
    : name(std::move(textureName)), width_(std::max(width, 0)), height_(std::max(height, 0)) {}

std::shared_ptr<Texture2D> Texture2D::Create(std::string name, int width, int height) {
    return std::make_shared<Texture2D>(std::move(name), width, height);
}

uint64_t Texture2D::NextStamp() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

void Texture2D::SetPixelLoader(PixelLoader loader) {
    loader_ = std::move(loader);
    hasLoader_ = static_cast<bool>(loader_);
}

bool Texture2D::pixelsPending() const {
    return hasLoader_;
}

void Texture2D::LoadPending() const {
    if (!hasLoader_) return;
    // Once, even when two threads ask together (a prefetch and the painter).
    std::call_once(loaded_, [this] {
        std::vector<unsigned char> rgba;
        // A buffer of the wrong size is dropped like a failed load, because GetPixel indexes by
        // width and height alone: a 2 by 2 texture needs exactly 16 bytes.
        if (loader_(rgba) && rgba.size() == static_cast<size_t>(width_) * height_ * 4)
            pixels_ = std::move(rgba);
        loader_ = nullptr;
        // Cleared last: a thread that sees false skips the once-flag and reads pixels_ directly,
        // so they must be in place by then.
        hasLoader_ = false;
    });
}

void Texture2D::LoadPending(const std::vector<const Texture2D*>& textures) {
    std::vector<const Texture2D*> pending;
    for (const Texture2D* t : textures)
        if (t && t->pixelsPending()) pending.push_back(t);
    if (pending.size() < 2) {
        for (const Texture2D* t : pending) t->LoadPending();
        return;
    }
    // A few helpers besides the caller, never more than there are pictures to share.
    unsigned cores = std::max(std::thread::hardware_concurrency(), 2u);
    // With 8 cores and 3 pending pictures this gives 2 helpers, the caller being the third worker.
    // The core count is raised to at least 2 because the library may report 0, and subtracting 1
    // from that would wrap.
    size_t helpers = std::min<size_t>({cores - 1, 8, pending.size() - 1});
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The shared counter gives each index to one thread, so a slow decode holds up only its
        // own worker.
        for (size_t i = next++; i < pending.size(); i = next++) pending[i]->LoadPending();
    };
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
}

void Texture2D::AllocatePixels() {
    // Runs a waiting loader now; left for later, it would overwrite the blank pixels on the next
    // read.
    LoadPending();
    stamp_ = NextStamp();
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
}

Color Texture2D::GetPixel(int x, int y) const {
    LoadPending();
    if (pixels_.empty() || width_ == 0 || height_ == 0) return {0, 0, 0, 0};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // In a texture 4 wide, pixel (2, 1) starts at byte (1 * 4 + 2) * 4 = 24.
    const unsigned char* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    LoadPending();
    if (pixels_.empty()) AllocatePixels();
    stamp_ = NextStamp();
    unsigned char* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

}  // namespace engine::ui
