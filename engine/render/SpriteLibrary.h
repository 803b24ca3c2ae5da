#pragma once
// Sprites by resource path, as listed in the manifest
// content/resources/Sprites/manifest.json:
//
//   { "sprites": { "Sprites/UI/Panel": { "file": "Sprites/UI/Panel.png",
//       "pixelsPerUnit": 100, "pivot": [0.5, 0.5], "border": [l, b, r, t],
//       "rect": [x, y, w, h], "size": [w, h], "trim": [x, y, w, h] } } }
//
// Only the listing is required. "file" is a PNG or JPG under the content
// root; "rect" picks a part of it (pixels from its bottom-left corner);
// "border" keeps a sliced image's edges; "size" gives the picture's pixel
// size (so it needn't be opened to be laid out, and a sprite whose picture
// doesn't exist yet still has one). "trim" says the file holds only the drawn
// part of a picture of "size": that part's place in it (x, y from the
// bottom-left) and its size; the sprite keeps the whole picture's size and
// draws its pixels where they were. A path not listed loads as none; a
// listed sprite without a picture (none named, missing, or unreadable — the
// last two logged) is drawn as placeholder art.
//
// Pictures are decoded the first time they are drawn or read, not when their
// sprite is loaded. A path loads once while anything holds its sprite (every
// image showing it holds the same one); once nothing does, sprite and texture
// are let go. The pixels of the pictures let go last are kept (up to
// kReleasedBudgetBytes, until the next scene has been built), so showing one
// of them again in the same scene needs no decoding; otherwise a later load
// reads the picture again.

#include <map>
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
    // The manifest's "sheets": a sheet path to its sprite paths, in item order.
    using SheetMap = std::map<std::string, std::vector<std::string>, std::less<>>;
    static const SheetMap& Sheets();
    // The members of a sheet that are listed sprites, in order (the others said once);
    // empty for no sheet.
    static std::vector<std::string> ListedMembers(std::string_view sheet);
    // A picture (rows from the top) as a texture the UI can draw.
    static std::shared_ptr<ui::Texture2D> TextureFromImage(const Image& picture, std::string name);
    // Sprites held by something at the moment.
    static size_t HeldCount();
    // Pictures decoded since the last reset.
    static size_t DecodedCount();
    // Pixels of pictures let go and kept, in bytes, and their budget.
    static constexpr size_t kReleasedBudgetBytes = size_t{64} << 20;
    static size_t KeptBytes();
    static size_t KeptBudget();
    static void SetKeptBudget(size_t bytes);
    // A scene is being built (added or instead of the others): what was let go before
    // is kept until SceneChanged, so the new scene takes back what it shows too, then
    // dropped, and pictures loaded before and let go after are not kept unless the new
    // scene loaded them too.
    static void SceneChanging();
    static void SceneChanged();
    // Forgets the manifest and the loaded sprites (each new Application does).
    static void Reset();
};

}  // namespace engine::render
