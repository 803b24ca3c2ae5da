#pragma once
// The game's display name, an authored data asset at "BasicPackage/GameNameData".

#include <optional>
#include <string>

namespace Quorlin::VarnoxFramework {

struct GameNameData {
    static constexpr const char* kResourcePath = "BasicPackage/GameNameData";

    std::string gameName;

    // None when the asset is missing or has no text "gameName".
    static std::optional<GameNameData> Load();
};

}  // namespace Quorlin::VarnoxFramework
