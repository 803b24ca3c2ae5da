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

std::vector<std::string> SpriteSheets::PathsOf(std::string_view path) {
    auto found = Sheets().find(path);
    return found == Sheets().end() ? std::vector<std::string>{} : found->second;
}

std::vector<ui::SpritePtr> SpriteSheets::LoadAll(std::string_view path) {
    std::vector<ui::SpritePtr> sprites;
    auto found = Sheets().find(path);
    if (found == Sheets().end()) {
        if (ui::SpritePtr one = render::SpriteLibrary::Load(path)) sprites.push_back(one);
        return sprites;
    }
    for (const std::string& member : found->second) {
        if (ui::SpritePtr sprite = render::SpriteLibrary::Load(member))
            sprites.push_back(sprite);
        else
            Log::Warning("Sprite sheet " + found->first + ": " + member +
                         " is not a listed sprite");
    }
    return sprites;
}

}  // namespace engine
