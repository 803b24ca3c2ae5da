#include "data/smallvalues/Helper.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace {

struct Abbreviation {
    double below;
    double divisor;
    const char* suffix;
};

// Written as literals so every bound and divisor is the nearest double to
// its power of ten (repeated multiplication drifts from 10^23 on).
constexpr std::array<Abbreviation, 10> kAbbreviations = {{
    {1e6, 1e3, "K"},
    {1e9, 1e6, "M"},
    {1e12, 1e9, "B"},
    {1e15, 1e12, "t"},
    {1e18, 1e15, "q"},
    {1e21, 1e18, "Q"},
    {1e24, 1e21, "s"},
    {1e27, 1e24, "S"},
    {1e30, 1e27, "o"},
    {1e33, 1e30, "n"},
}};
constexpr double kLargestDivisor = 1e33;
constexpr const char* kLargestSuffix = "d";
constexpr int kMaxDecimals = 99;

}  // namespace

void Helper::LogUnreadable(std::string_view source, std::string_view reason) {
    std::string message = "Unreadable XML";
    if (!source.empty()) message += " under \"" + std::string(source) + "\"";
    engine::Log::Error(message + ": " + std::string(reason));
}

std::string Helper::BigNumberAbbreviation(double number, int decimals) {
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    if (number < 1000) return engine::NumberText::FormatFixed(number, decimals);
    for (const Abbreviation& row : kAbbreviations) {
        if (number < row.below)
            return engine::NumberText::FormatFixed(number / row.divisor, decimals) + row.suffix;
    }
    // Everything from 10^33 up, infinity and not-a-number included.
    return engine::NumberText::FormatFixed(number / kLargestDivisor, decimals) + kLargestSuffix;
}
