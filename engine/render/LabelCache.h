#pragma once
// Pictures of labels, made once per text, font, size, colour and box (every
// field of the request that changes the picture) and shared by every label
// that asks for the same. Bounded: past kMaxEntries pictures or kMaxPixels
// pixels, the least recently drawn ones are let go (never one drawn in the
// frame being built).

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/TextPainter.h"
#include "engine/render/TextRequest.h"

namespace engine::render {

class LabelCache {
public:
    static constexpr size_t kMaxEntries = 1024;
    static constexpr int64_t kMaxPixels = 8LL << 20;  // 32 MB of RGBA

    std::shared_ptr<const TextPicture> Get(const TextRequest& request);
    // After each built frame: lets go of what the bounds say.
    void EndFrame();
    size_t size() const { return entries_.size(); }
    int64_t pixels() const { return pixels_; }

    // The request as a key: every field that changes the picture.
    static std::string KeyOf(const TextRequest& request);

private:
    struct Entry {
        std::shared_ptr<const TextPicture> picture;
        uint64_t lastFrame = 0;
    };
    std::unordered_map<std::string, Entry> entries_;
    int64_t pixels_ = 0;
    uint64_t frame_ = 0;
};

}  // namespace engine::render
