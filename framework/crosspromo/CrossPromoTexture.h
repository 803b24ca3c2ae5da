#pragma once
// A promoted app's picture from the media cache, decoded (PNG or JPG) into a
// new RGBA texture and a sprite over the whole of it.

#include <filesystem>

#include "engine/ui/Sprite.h"

namespace QuorlinCrossPromo {

class CrossPromoTexture {
public:
    // None when the file is missing or is not a picture we can decode.
    static engine::ui::SpritePtr LoadSprite(const std::filesystem::path& path);
};

}  // namespace QuorlinCrossPromo
