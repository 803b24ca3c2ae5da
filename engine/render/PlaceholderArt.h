#pragma once
// What a sprite without a picture looks like: a rounded card in a colour
// taken from the sprite's name, with the name written small inside, so every
// missing picture is told apart at a glance and the same name always looks
// the same.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/image/Image.h"

namespace engine::render {

class PlaceholderArt {
public:
    static constexpr int kMaxSide = 256;

    struct Card {
        std::shared_ptr<const Image> image;
        uint64_t stamp = 0;  // names the picture for the texture caches
    };
    // The card for a sprite of this pixel size (kept to at most kMaxSide a side), cached.
    // Without the name for images that stretch their middle (sliced, tiled).
    static const Card& For(const std::string& name, float width, float height,
                           bool withName = true);
    static Image Make(const std::string& name, int width, int height, bool withName = true);
    // The card's colour for a name.
    static Color ColorOf(std::string_view name);
};

}  // namespace engine::render
