#pragma once
// The three currencies. Balances are stored per currency (see DatabaseManager);
// the XML form and preference keys use the member names.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class CoinType : int32_t { StandardCurrency = 0, CatCurrency = 1, PremiumCurrency = 2 };

constexpr std::array<std::string_view, 3> EnumNames(CoinType) {
    return {"StandardCurrency", "CatCurrency", "PremiumCurrency"};
}

// The member name, or the number for a value without one.
std::string CoinTypeName(CoinType coin);
std::optional<CoinType> CoinTypeFromName(std::string_view name);
