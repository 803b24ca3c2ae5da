/*
 * Keeps smoothed copies of texture patches, keyed by source pixels, patch bounds and drawn size.
 * Get hands out a held copy while its sample still matches, and otherwise rasterizes a new one if
 * the shared pixel budget has room. A returned pointer lasts until EndFrame drops its entry or a
 * later Get replaces it.
 */
#include "engine/render/ScaledTextures.h"

#include "engine/render/Rasterizer.h"

namespace engine::render {

uint64_t ScaledTextures::Sample(const TexturePatch& p) {
    // A few dozen texels spread over the picture, enough to notice it was redrawn.
    uint64_t h = 1469598103934665603ull;
    size_t bytes = static_cast<size_t>(p.width) * p.height * 4;
    // A 100 x 100 patch has 40000 bytes, so the stride is 656 and 61 bytes are read. The + 1 keeps
    // the stride above zero for tiny patches.
    size_t stride = bytes / 61 + 1;
    for (size_t i = 0; i < bytes; i += stride) {
        h ^= p.rgba[i];
        h *= 1099511628211ull;
    }
    return h;
}

const Image* ScaledTextures::Get(const TexturePatch& p, int width, int height) {
    // Widened before multiplying, so large sides don't overflow an int.
    int64_t pixels = static_cast<int64_t>(width) * height;
    if (width <= 0 || height <= 0 || pixels > kMaxPixels) return nullptr;
    Key key{p.rgba, p.width, p.height, p.rowsFromTop, p.x0, p.y0, p.x1, p.y1, width, height};
    uint64_t sample = Sample(p);
    auto found = entries_.find(key);
    if (found != entries_.end() && found->second.sample == sample) {
        found->second.used = true;
        return &found->second.image;
    }
    // The stale copy gives its pixels back before the budget check, making room for its
    // replacement.
    if (found != entries_.end()) {
        pixels_ -= static_cast<int64_t>(found->second.image.width()) * found->second.image.height();
        entries_.erase(found);
    }
    if (pixels_ + pixels > kMaxPixels) return nullptr;
    Entry entry;
    entry.image = Image(width, height);
    entry.sample = sample;
    entry.used = true;
    TexturePatch smooth = p;
    smooth.smooth = true;
    // For 20 x 10 the corner is (0, 10) with edges (20, 0) and (0, -10): it starts bottom-left and
    // runs upwards, covering the whole image.
    Rasterizer(entry.image)
        .Copy({{0, static_cast<float>(height)},
               {static_cast<float>(width), 0},
               {0, -static_cast<float>(height)}},
              smooth);
    pixels_ += pixels;
    return &entries_.emplace(key, std::move(entry)).first->second.image;
}

void ScaledTextures::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.used) {
            pixels_ -= static_cast<int64_t>(it->second.image.width()) * it->second.image.height();
            it = entries_.erase(it);
        } else {
            // Cleared so that the entry must be asked for again to survive the next call.
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace engine::render
