#pragma once
// Custom numeric patterns, invariant culture: '0' (digit or zero), '#' (digit if
// significant), '.' (first one is the decimal point), ',' (group separators when
// between integer placeholders; each ',' right before the point divides by 1000),
// '%' (times 100), 'quoted' / "quoted" text, \x escapes and up to three sections
// separated by ';' (positive; negative; zero). Exponent patterns are not supported
// ("E" is copied as text).

#include <string>
#include <string_view>

#include "engine/core/DecimalDigits.h"

namespace engine {

class CustomNumberFormat {
public:
    // `value` already holds the digits the type keeps (15 for double, 7 for float).
    static std::string Format(DecimalDigits value, std::string_view pattern);
};

}  // namespace engine
