#pragma once
// The splash picture shown while the first game scene loads, an authored
// data asset at "BasicPackage/SplashImageData".

#include <optional>

#include "engine/ui/Sprite.h"

namespace Quorlin::VarnoxFramework {

struct SplashImageData {
    static constexpr const char* kResourcePath = "BasicPackage/SplashImageData";

    engine::ui::SpritePtr gameSplashSprite;  // none when the asset names no picture
    bool adjustImage = false;                // read by nothing
    // The loaded game scene itself serves as the splash picture.
    bool sceneAsImage = false;

    // None when the asset is missing. A field of the wrong kind is logged and
    // keeps its default.
    static std::optional<SplashImageData> Load();
};

}  // namespace Quorlin::VarnoxFramework
