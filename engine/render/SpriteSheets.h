#pragma once
// Every sprite under a path, in item order: the sprite manifest's "sheets"
// object maps a sheet path to the sprite paths it holds,
//
//   { "sprites": { ... }, "sheets": { "Sprites/gorro/gorro":
//       ["Sprites/gorro/gorro_0", "Sprites/gorro/gorro_1", ...] } }
//
// so element i of a list is item i (authored order, never sorted by name).
// A path that is no sheet but a listed sprite gives that one sprite; any
// other path gives an empty list. Sprites load through the sprite library,
// so a sheet's sprites are the same objects a single load gives.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {

class SpriteSheets {
public:
    static std::vector<ui::SpritePtr> LoadAll(std::string_view path);
    // The paths LoadAll loads, in its order, without loading them.
    static std::vector<std::string> ListedPaths(std::string_view path);
    static bool IsSheet(std::string_view path);
    // The sprite paths of a sheet, in order; empty for no sheet.
    static std::vector<std::string> PathsOf(std::string_view path);
};

}  // namespace engine
