/*
 * Uploads pixels to SDL textures on first request and hands the same texture back for later
 * requests with that stamp. Get marks an entry as used in the current frame, and EndFrame compares
 * those marks with the frame counter to choose what to drop. The byte total follows each insertion
 * and removal, so the size limit needs no recount.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::render {

TextureCache::~TextureCache() {
    Clear();
}

void TextureCache::Clear() {
    for (auto& [stamp, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    entries_.clear();
    bytes_ = 0;
}

void TextureCache::Drop(std::unordered_map<uint64_t, Entry>::iterator it) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    bytes_ -= it->second.bytes;
    entries_.erase(it);
}

SDL_Texture* TextureCache::Get(uint64_t stamp, const DrawSource& source) {
    auto found = entries_.find(stamp);
    // A hit ignores the source completely, so changed pixels show up only under a new stamp.
    if (found != entries_.end()) {
        found->second.lastFrame = frame_;
        return found->second.texture;
    }
    Entry entry;
    entry.lastFrame = frame_;
    // An empty weak_ptr also counts as expired. This flag keeps textures that never had an owner
    // from being dropped at the end of each frame.
    entry.owned = source.keep != nullptr;
    entry.owner = source.keep;
    if (source.rgba && source.width > 0 && source.height > 0) {
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, source.width, source.height);
        if (entry.texture) {
            int pitch = source.width * 4;
            if (source.rowsFromBottom) {
                // Turned over once here, so upright pictures sample downwards like the screen.
                std::vector<uint8_t> rows(static_cast<size_t>(pitch) * source.height);
                for (int y = 0; y < source.height; ++y)
                    std::memcpy(rows.data() + static_cast<size_t>(y) * pitch,
                                source.rgba + static_cast<size_t>(source.height - 1 - y) * pitch,
                                pitch);
                SDL_UpdateTexture(entry.texture, nullptr, rows.data(), pitch);
            } else {
                SDL_UpdateTexture(entry.texture, nullptr, source.rgba, pitch);
            }
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            entry.bytes = static_cast<int64_t>(source.width) * source.height * 4;
            entry.opaque = true;
            // Every fourth byte is an alpha; the scan stops at the first one below 255.
            for (int64_t i = 3; i < entry.bytes && entry.opaque; i += 4)
                entry.opaque = source.rgba[i] == 255;
        } else {
            Log::Error("A texture of " + std::to_string(source.width) + " x " +
                       std::to_string(source.height) + " can't be made: " + SDL_GetError());
        }
    }
    // A failed texture is remembered too, so the error is not logged every frame.
    bytes_ += entry.bytes;
    return entries_.emplace(stamp, entry).first->second.texture;
}

bool TextureCache::Opaque(uint64_t stamp) const {
    auto found = entries_.find(stamp);
    return found != entries_.end() && found->second.opaque;
}

void TextureCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Taken before Drop, since erasing invalidates the iterator to the erased entry but leaves
        // the others usable.
        auto next = std::next(it);
        const Entry& entry = it->second;
        // A texture last drawn in frame 100 goes at the end of frame 700.
        if (frame_ - entry.lastFrame >= kIdleFrames || (entry.owned && entry.owner.expired()))
            Drop(it);
        it = next;
    }
    if (bytes_ > kMaxBytes) {
        std::vector<std::pair<uint64_t, uint64_t>> byAge;  // last drawn, stamp
        // Textures drawn in this frame are spared, so the total can stay above the limit when one
        // frame needs that much.
        for (auto& [stamp, entry] : entries_)
            if (entry.lastFrame != frame_) byAge.push_back({entry.lastFrame, stamp});
        std::sort(byAge.begin(), byAge.end());
        // Oldest first, stopping as soon as the total is back within the limit.
        for (auto [last, stamp] : byAge) {
            if (bytes_ <= kMaxBytes) break;
            Drop(entries_.find(stamp));
        }
    }
    ++frame_;
}

}  // namespace engine::render
