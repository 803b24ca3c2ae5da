#pragma once
// Every sprite of a numbered family, in number order: the family
// "Sprites/gorro/gorro" is the listed sprites "Sprites/gorro/gorro_0",
// "Sprites/gorro/gorro_1", ... ("gorro_10" after "gorro_9", never after
// "gorro_1"). Paths with anything after the number ("gorro_3_1") or another
// stem ("gorroCompra_3") are not members.

#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {

class SpriteLists {
public:
    static std::vector<ui::SpritePtr> LoadAll(std::string_view family);
};

}  // namespace engine
