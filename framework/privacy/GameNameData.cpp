/*
 * Reads the game's name from its data asset afresh on each call, keeping no copy.
 */
#include "framework/privacy/GameNameData.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Quorlin::VarnoxFramework {

std::optional<GameNameData> GameNameData::Load() {
    auto asset = engine::Resources::LoadDataAsset(kResourcePath);
    if (!asset) return std::nullopt;
    auto name = asset->data.find("gameName");
    // The type is checked before the value is read as text, so a number or null there gives none.
    if (name == asset->data.end() || !name->is_string()) {
        engine::Log::Error(std::string(kResourcePath) + " has no text gameName");
        return std::nullopt;
    }
    return GameNameData{name->get<std::string>()};
}

}  // namespace Quorlin::VarnoxFramework
