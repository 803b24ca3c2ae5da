#pragma once
// Sprites by resource path, as listed in the manifest
// content/resources/Sprites/manifest.json:
//
//   { "sprites": { "Sprites/UI/Panel": { "file": "Sprites/UI/Panel.png",
//       "pixelsPerUnit": 100, "pivot": [0.5, 0.5], "border": [l, b, r, t],
//       "rect": [x, y, w, h], "size": [w, h] } } }
//
// Only the listing is required. "file" is a PNG or JPG under the content
// root; "rect" picks a part of it (pixels from its bottom-left corner);
// "border" keeps a sliced image's edges; "size" gives the pixel size of a
// sprite whose picture doesn't exist yet. A path not listed loads as none;
// a listed sprite without a picture (none named, missing, or unreadable —
// the last two logged) loads without pixels and is drawn as placeholder art.
// Each path loads once per run: every image showing it holds the same sprite.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/image/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"

namespace engine::render {

class SpriteLibrary {
public:
    static constexpr std::string_view kManifestPath = "Sprites/manifest";

    static ui::SpritePtr Load(std::string_view path);
    static bool IsListed(std::string_view path);
    // Every listed path, in the manifest's order.
    static std::vector<std::string> ListedPaths();
    // A picture (rows from the top) as a texture the UI can draw.
    static std::shared_ptr<ui::Texture2D> TextureFromImage(const Image& picture, std::string name);
    // Forgets the manifest and the loaded sprites (each new Application does).
    static void Reset();
};

}  // namespace engine::render
