#pragma once
// The shop a restock time or an offer belongs to. Kept here until the shops'
// own code takes it over.

#include <array>
#include <cstdint>
#include <string_view>

enum class OpcionTienda : int32_t { Clothig = 0, Furniture = 1, PremiumCurrency = 2 };

constexpr std::array<std::string_view, 3> EnumNames(OpcionTienda) {
    return {"Clothig", "Furniture", "PremiumCurrency"};
}
