#pragma once
// Text forms of TimeSpan, invariant culture only.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace engine {

class TimeSpanFormat {
public:
    // "c": [-][d.]hh:mm:ss[.fffffff]
    static std::string Constant(TimeSpan value);
    // "g": [-][d:]h:mm:ss[.FFFFFFF]
    static std::string GeneralShort(TimeSpan value);
    // "G": [-]d:hh:mm:ss.fffffff
    static std::string GeneralLong(TimeSpan value);
    // Standard one-letter formats, or custom: d..dddddddd, h, hh, m, mm, s, ss, f.., F..,
    // 'quoted' / "quoted" text, \x escapes, %x for a lone specifier. Custom forms print no
    // sign. Other punctuation is taken as literal text; an unknown letter is logged and
    // the "c" form returned.
    static std::string Format(TimeSpan value, std::string_view format);
    static std::optional<TimeSpan> Parse(std::string_view text);
};

}  // namespace engine
