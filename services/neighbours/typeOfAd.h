#pragma once
// The kinds of rewarded video. The member name is the video's placement and
// the "Ad_Type" of its analytics event.
//
// Kept here for the daily login's doubling until the mini-games' own ad
// dispatcher takes it over.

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
