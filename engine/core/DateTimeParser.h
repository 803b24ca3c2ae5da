#pragma once
// Text to DateTime. Never throws; bad text gives nullopt.
//
// Parse is lenient, for texts the game wrote or a tester typed:
//   yyyy-M-d | yyyy/M/d | M/d/yyyy (the invariant order; two-digit years map to 1930..2029)
//   then optionally ' ' or 'T' and H:m[:s[.fraction]] [AM|PM] [Z | GMT | +hh:mm | -hhmm],
//   or a time alone (today's date). So "2024-03-05 14:07:09.1234567", "2024-3-7 9:5:30.120",
//   "2024-01-31T13:45:00Z" and "01/01/0001" all read.
// A text with "Z"/"GMT" reads as Utc (no conversion); one with an offset is converted to
// local time (Kind Local); otherwise Kind is Unspecified.
//
// ParseExact takes the custom specifiers of DateTimeFormat (or a one-letter standard
// format) and requires the whole text to match: "dd" two digits, "d" one or two, "fff"
// exactly three, "FFF" up to three, names in any letter case.

#include <optional>
#include <string_view>

#include "engine/core/DateTime.h"

namespace engine {

class DateTimeParser {
public:
    static std::optional<DateTime> Parse(std::string_view text);
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);
};

}  // namespace engine
