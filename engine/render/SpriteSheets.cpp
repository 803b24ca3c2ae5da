/*
 * Answers sheet queries from the manifest map that SpriteLibrary holds and loads the sprites
 * through it, keeping no state here; LoadAll walks the paths that ListedPaths resolves.
 */
#include "engine/render/SpriteSheets.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

namespace {

// Read once with the sprite listing (one parse of the manifest).
const render::SpriteLibrary::SheetMap& Sheets() {
    return render::SpriteLibrary::Sheets();
}

}  // namespace

bool SpriteSheets::IsSheet(std::string_view path) {
    return Sheets().find(path) != Sheets().end();
}

// Returns the sheet's entries as the manifest has them, whereas ListedPaths keeps just the members
// that are listed sprites.
std::vector<std::string> SpriteSheets::PathsOf(std::string_view path) {
    auto found = Sheets().find(path);
    return found == Sheets().end() ? std::vector<std::string>{} : found->second;
}

std::vector<std::string> SpriteSheets::ListedPaths(std::string_view path) {
    // The sheet test comes first, so a path that is both a sheet and a sprite gives the sheet's
    // members.
    if (IsSheet(path)) return render::SpriteLibrary::ListedMembers(path);
    if (render::SpriteLibrary::IsListed(path)) return {std::string(path)};
    return {};
}

std::vector<ui::SpritePtr> SpriteSheets::LoadAll(std::string_view path) {
    std::vector<ui::SpritePtr> sprites;
    for (const std::string& member : ListedPaths(path))
        if (ui::SpritePtr sprite = render::SpriteLibrary::Load(member)) sprites.push_back(sprite);
    return sprites;
}

}  // namespace engine
