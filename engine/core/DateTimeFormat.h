#pragma once
// DateTime to text, invariant culture with the main loop's date patterns
// (short date "yyyy-MM-dd", long time "HH:mm:ss.fffffff", full date-time
// "yyyy-MM-ddTHH:mm:ss.fffffff"). Never asks the OS for a locale.
//
// Custom specifiers: d dd ddd dddd, M MM MMM MMMM, y yy yyy yyyy, h hh, H HH,
// m mm, s ss, f..fffffff (truncated), F..FFFFFFF (trailing zeros and a bare "."
// dropped), t tt (A/P, AM/PM), K (Z for Utc, +hh:mm for Local), z zz zzz, g (A.D.),
// ':' and '/', 'quoted' and "quoted" text, \x escapes, %x for a lone specifier;
// other characters are copied. Standard one-letter formats: d D f F g G m M o O
// r R s t T u U y Y. A malformed format is logged and gives the general form.

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace engine {

class DateTimeFormat {
public:
    static constexpr std::string_view kGeneralPattern = "yyyy-MM-dd HH:mm:ss.fffffff";

    static std::string General(const DateTime& value);
    static std::string Format(const DateTime& value, std::string_view format);
    // The custom pattern a one-letter standard format stands for; empty when none.
    static std::string_view StandardPattern(char format);

    static std::string_view DayName(DayOfWeek day);
    static std::string_view AbbreviatedDayName(DayOfWeek day);
    static std::string_view MonthName(int month);  // 1..12
    static std::string_view AbbreviatedMonthName(int month);
};

}  // namespace engine
