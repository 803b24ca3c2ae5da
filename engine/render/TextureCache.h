#pragma once
// The textures one SDL renderer draws with, uploaded once per stamp (a
// sprite's pixels, a label's picture) and kept while they are drawn. Bounded:
// a texture not drawn for kIdleFrames drawn frames is let go, and past
// kMaxBytes the least recently drawn ones go first. A texture whose pixels'
// owner is gone (a picture of a scene that has been unloaded) goes at the end
// of the next drawn frame, since nothing can draw it again.

#include <SDL2/SDL_render.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/DrawList.h"

namespace engine::render {

class TextureCache {
public:
    static constexpr int64_t kMaxBytes = 192LL << 20;
    static constexpr uint64_t kIdleFrames = 600;

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // None (logged once per stamp) when the texture can't be made.
    SDL_Texture* Get(uint64_t stamp, const DrawSource& source);
    // Whether every pixel of the texture is opaque (known once it has been made).
    bool Opaque(uint64_t stamp) const;
    // After each drawn frame: lets go of what the bounds say.
    void EndFrame();
    void Clear();

    size_t size() const { return entries_.size(); }
    int64_t bytes() const { return bytes_; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int64_t bytes = 0;
        uint64_t lastFrame = 0;
        bool opaque = false;
        bool owned = false;  // made from pixels with an owner, watched through `owner`
        std::weak_ptr<const void> owner;
    };
    void Drop(std::unordered_map<uint64_t, Entry>::iterator it);

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Entry> entries_;
    int64_t bytes_ = 0;
    uint64_t frame_ = 0;
};

}  // namespace engine::render
