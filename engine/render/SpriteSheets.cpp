#include "engine/render/SpriteSheets.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

struct SheetState {
    bool read = false;
    std::map<std::string, std::vector<std::string>, std::less<>> sheets;
};

SheetState& State() {
    static SheetState state;
    static bool registered = RegisterStaticReset([] { State() = SheetState{}; });
    (void)registered;
    return state;
}

const std::map<std::string, std::vector<std::string>, std::less<>>& Sheets() {
    SheetState& s = State();
    if (s.read) return s.sheets;
    s.read = true;
    std::optional<Json> manifest = Resources::LoadJson(render::SpriteLibrary::kManifestPath);
    if (!manifest || !manifest->is_object() || !manifest->contains("sheets")) return s.sheets;
    const Json& sheets = (*manifest)["sheets"];
    if (!sheets.is_object()) {
        Log::Error("Sprite manifest: \"sheets\" is not an object; no sheets are listed");
        return s.sheets;
    }
    for (auto it = sheets.begin(); it != sheets.end(); ++it) {
        std::vector<std::string> paths;
        if (it.value().is_array())
            for (const Json& p : it.value())
                if (p.is_string()) paths.push_back(p.get<std::string>());
        if (!it.value().is_array() || paths.size() != it.value().size())
            Log::Error("Sprite sheet " + it.key() + ": needs an array of sprite paths");
        s.sheets.emplace(it.key(), std::move(paths));
    }
    return s.sheets;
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
