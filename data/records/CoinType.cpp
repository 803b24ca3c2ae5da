/*
 * Converts coins to text and back through the enum's name table.
 */
#include "data/records/CoinType.h"

#include "engine/core/NumberText.h"
#include "engine/serial/EnumNames.h"

std::string CoinTypeName(CoinType coin) {
    auto name = engine::serial::EnumName(coin);
    if (!name.empty()) return std::string(name);
    // A value outside the table, such as 7, becomes "7".
    return engine::NumberText::FormatInt(static_cast<int32_t>(coin));
}

std::optional<CoinType> CoinTypeFromName(std::string_view name) {
    return engine::serial::ParseEnumName<CoinType>(name);
}
