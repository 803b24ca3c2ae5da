/*
 * Turns the authored splash asset into a SplashImageData one field at a time, so that a bad field
 * costs only its own default. Load fetches the asset, Field finds a member and tests its kind, and
 * SpriteAt turns a path into a sprite. An asset that is missing or isn't a JSON object gives none.
 */
#include "framework/boot/SplashImageData.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"

namespace Quorlin::VarnoxFramework {

namespace {

// `isKind` points to one of the JSON type tests, such as is_string, so one helper serves fields of
// different kinds. Absent and null fields give null without a log. The result points into `data`
// and must not outlive it.
const nlohmann::ordered_json* Field(const nlohmann::ordered_json& data, const char* name,
                                    bool (nlohmann::ordered_json::*isKind)() const noexcept) {
    auto it = data.find(name);
    if (it == data.end() || it->is_null()) return nullptr;
    if (!((*it).*isKind)()) {
        engine::Log::Error(std::string(SplashImageData::kResourcePath) + ": " + name +
                           " has the wrong kind of value; its default is used");
        return nullptr;
    }
    return &*it;
}

engine::ui::SpritePtr SpriteAt(const std::string& path) {
    if (path.empty()) return nullptr;
    auto sprite = engine::render::SpriteLibrary::Load(path);
    if (!sprite)
        engine::Log::Error(std::string(SplashImageData::kResourcePath) + ": the sprite " + path +
                           " is not in the sprite manifest");
    return sprite;
}

}  // namespace

std::optional<SplashImageData> SplashImageData::Load() {
    auto asset = engine::Resources::LoadDataAsset(kResourcePath);
    if (!asset || !asset->data.is_object()) return std::nullopt;
    SplashImageData data;
    using Json = nlohmann::ordered_json;
    if (auto* sprite = Field(asset->data, "gameSplashSprite", &Json::is_string))
        data.gameSplashSprite = SpriteAt(sprite->get<std::string>());
    if (auto* adjust = Field(asset->data, "adjustImage", &Json::is_boolean))
        data.adjustImage = adjust->get<bool>();
    if (auto* scene = Field(asset->data, "sceneAsImage", &Json::is_boolean))
        data.sceneAsImage = scene->get<bool>();
    return data;
}

}  // namespace Quorlin::VarnoxFramework
