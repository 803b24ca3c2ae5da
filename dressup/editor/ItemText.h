#pragma once
// Ordinal, case-sensitive text helpers for item names.

#include <string>
#include <string_view>

namespace dressup {

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

inline std::string RemoveAll(std::string text, std::string_view part) {
    if (part.empty()) return text;
    for (size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
    return text;
}

// A decimal 32-bit integer, or 0 for empty text, junk or overflow.
int ParseInt32OrZero(std::string_view digits);

}  // namespace dressup
