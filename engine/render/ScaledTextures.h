#pragma once
// Texture patches resampled once to the size they are drawn at, so an
// upright sprite drawn larger or smaller than its pixels costs a plain copy
// per frame instead of a smoothed read per pixel. An entry lives while it is
// drawn; a patch whose pixels change (checked on a sample of them) or whose
// drawn size changes gets a new one.

#include <cstdint>
#include <map>
#include <tuple>

#include "engine/image/Image.h"
#include "engine/render/TexturePatch.h"

namespace engine::render {

class ScaledTextures {
public:
    static constexpr int64_t kMaxPixels = 64LL << 20;  // all entries together

    // The patch resampled to width x height (rows from the top); none when too large.
    const Image* Get(const TexturePatch& patch, int width, int height);
    // Forgets the entries not asked for since the last call.
    void EndFrame();
    size_t size() const { return entries_.size(); }

private:
    using Key = std::tuple<const uint8_t*, int, int, bool, float, float, float, float, int, int>;
    struct Entry {
        Image image;
        uint64_t sample = 0;
        bool used = false;
    };
    static uint64_t Sample(const TexturePatch& patch);

    std::map<Key, Entry> entries_;
    int64_t pixels_ = 0;
};

}  // namespace engine::render
