#pragma once
// The tutorial's runs; each has its own pending flag in the small-value store
// ("mostrarTutorial" + member name). It lives with the player data because the
// small-value store keeps those flags.

#include <array>
#include <cstdint>
#include <string_view>

enum class TutorialScene : int32_t {
    Tutorial_Dressup = 0,
    Tutorial_Dressup_SecondPart = 1,
    Tutorial_Gameplay = 2,
    Tutorial_MergeGame = 3,
    Tutorial_Dressup_ThirdPart = 4,
};

constexpr std::array<std::string_view, 5> EnumNames(TutorialScene) {
    return {"Tutorial_Dressup", "Tutorial_Dressup_SecondPart", "Tutorial_Gameplay",
            "Tutorial_MergeGame", "Tutorial_Dressup_ThirdPart"};
}
