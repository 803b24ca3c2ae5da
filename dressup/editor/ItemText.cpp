/*
 * Turns the digits of an item name into an index.
 */
#include "dressup/editor/ItemText.h"

#include <charconv>
#include <cstdint>

namespace dressup {

int ParseInt32OrZero(std::string_view digits) {
    // std::from_chars accepts a minus sign but not a plus.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing must reach the last character, so "12a" gives 0, not 12.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return 0;
    return value;
}

}  // namespace dressup
