#pragma once
// The kinds of rewarded video. The member name is the video's placement and
// the "Ad_Type" of its analytics event. Also the interstitial pacing counters
// (TypeInter). Every layer names these; the dispatcher itself lives with the
// games (games/adrewards/).

#include <array>
#include <cstdint>
#include <string_view>

enum class typeOfAd : int32_t {
    RandomItemClothing = 0,
    RandomItemFurniture = 1,
    SelectedItem = 2,
    RestartColdDownFurniture = 3,
    RestartColdDownClothing = 4,
    RestartColdDownCat = 5,
    GetHouse = 6,
    DoubleCoins = 7,
    DoubleCoinDailyReward = 8,
    PremiumCurrencyPerAd = 9,
    StandardCurrencyPerAd = 10,
};

constexpr std::array<std::string_view, 11> EnumNames(typeOfAd) {
    return {"RandomItemClothing",
            "RandomItemFurniture",
            "SelectedItem",
            "RestartColdDownFurniture",
            "RestartColdDownClothing",
            "RestartColdDownCat",
            "GetHouse",
            "DoubleCoins",
            "DoubleCoinDailyReward",
            "PremiumCurrencyPerAd",
            "StandardCurrencyPerAd"};
}

constexpr std::string_view TypeOfAdName(typeOfAd kind) {
    auto index = static_cast<size_t>(kind);
    return index < EnumNames(kind).size() ? EnumNames(kind)[index] : std::string_view();
}

// The interstitial pacing counters: the bubble game, the merge game and the
// dress-up editor.
enum class TypeInter : int32_t { Gameplay = 0, Merge = 1, Dressup = 2 };

constexpr std::array<std::string_view, 3> EnumNames(TypeInter) {
    return {"Gameplay", "Merge", "Dressup"};
}
