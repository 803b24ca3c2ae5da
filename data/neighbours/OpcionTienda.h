#pragma once
// The shop tabs, and the shop a restock time or an offer belongs to. Kept in
// the data layer, which keys the stored restock times by it; the shops
// (dressup/shops/) use it as it is.

#include <array>
#include <cstdint>
#include <string_view>

enum class OpcionTienda : int32_t { Clothig = 0, Furniture = 1, PremiumCurrency = 2 };

constexpr std::array<std::string_view, 3> EnumNames(OpcionTienda) {
    return {"Clothig", "Furniture", "PremiumCurrency"};
}
