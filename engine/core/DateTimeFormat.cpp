/*
 * Renders a DateTime by walking a custom pattern and appending the text of one specifier run at a
 * time. Format first swaps a one-letter format for its custom pattern and moves the value to UTC
 * where that letter calls for it; FormatCustom then gives the pattern to
 * CustomFormatPattern::Walk, with AppendSpecifier as the callback. A false result discards the
 * partial text, is logged and falls back to General. General runs its fixed pattern straight
 * through FormatCustom, so the fallback can't loop back into Format. The parser reads names and
 * standard patterns from the same tables.
 */
#include "engine/core/DateTimeFormat.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/CustomFormatPattern.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace engine {
namespace {

// Indexed by the numeric value of DayOfWeek, so Sunday must stay first. The first three letters
// serve as the short name when writing and when parsing, so they must stay distinct within each
// table.
constexpr std::string_view kDays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
constexpr std::string_view kMonths[12] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};

// The width is a minimum, never a cut: 7 at width 2 gives "07", 2024 at width 3 stays "2024".
// Testing the size first keeps the unsigned subtraction from wrapping.
void AppendPadded(std::string& out, int64_t v, int width) {
    std::string digits = std::to_string(v);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// An Unspecified value gets the local offset, just as a Local one does.
int64_t OffsetTicks(const DateTime& value) {
    if (value.Kind() == DateTimeKind::Utc) return 0;
    return WallClock::Current()->LocalOffsetTicksForLocal(value.Ticks());
}

// Works on the absolute offset so that the sign is written once: minus five and a half hours is
// 330 minutes, giving "-5", "-05" or "-05:30" for counts 1, 2 and 3. The two shorter forms drop
// the minutes.
void AppendOffset(std::string& out, int64_t offsetTicks, int count) {
    out += offsetTicks < 0 ? '-' : '+';
    int64_t minutes = std::llabs(offsetTicks) / TimeSpan::TicksPerMinute;
    AppendPadded(out, minutes / 60, count == 1 ? 1 : 2);
    if (count >= 3) {
        out += ':';
        AppendPadded(out, minutes % 60, 2);
    }
}

// Pads to all seven tick digits before cutting, so leading zeros survive and nothing rounds up
// into the seconds. 1,200,000 ticks give "1200000", which is "120" at count 3 and "12" when
// trimmed; a zero fraction trims to an empty string.
std::string Fraction(const DateTime& value, int count, bool trim) {
    std::string seven;
    AppendPadded(seven, value.Ticks() % TimeSpan::TicksPerSecond, 7);
    std::string digits = seven.substr(0, count);
    if (trim) {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
    }
    return digits;
}

void AppendName(std::string& out, std::string_view full, int count) {
    out += count == 3 ? full.substr(0, 3) : full;
}

// Appends one specifier run; false when the run is malformed.
bool AppendSpecifier(std::string& out, const DateTime& v, char c, int n) {
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    int hour12 = v.Hour() % 12 == 0 ? 12 : v.Hour() % 12;
    switch (c) {
        case 'd':
            if (n <= 2)
                AppendPadded(out, v.Day(), n);
            else
                AppendName(out, DateTimeFormat::DayName(v.DayOfWeek()), n);
            return true;
        case 'M':
            if (n <= 2)
                AppendPadded(out, v.Month(), n);
            else
                AppendName(out, DateTimeFormat::MonthName(v.Month()), n);
            return true;
        case 'y':
            AppendPadded(out, n <= 2 ? v.Year() % 100 : v.Year(), n);
            return true;
        case 'h':
            AppendPadded(out, hour12, std::min(n, 2));
            return true;
        case 'H':
            AppendPadded(out, v.Hour(), std::min(n, 2));
            return true;
        case 'm':
            AppendPadded(out, v.Minute(), std::min(n, 2));
            return true;
        case 's':
            AppendPadded(out, v.Second(), std::min(n, 2));
            return true;
        case 'f':
        case 'F': {
            // A tick is the seventh decimal of a second, so there are no further digits to give.
            if (n > 7) return false;
            std::string digits = Fraction(v, n, c == 'F');
            // With ".FFF" and a whole second, the point is already in the output and has to be
            // taken back.
            if (digits.empty() && c == 'F' && !out.empty() && out.back() == '.') out.pop_back();
            out += digits;
            return true;
        }
        case 't':
            out += n == 1 ? (v.Hour() < 12 ? "A" : "P") : (v.Hour() < 12 ? "AM" : "PM");
            return true;
        case 'g':
            out += "A.D.";
            return true;
        case 'z':
            AppendOffset(out, OffsetTicks(v), n);
            return true;
        case 'K':
            // Unspecified writes nothing here, unlike 'z', which gives it the local offset.
            if (v.Kind() == DateTimeKind::Utc)
                out += 'Z';
            else if (v.Kind() == DateTimeKind::Local)
                AppendOffset(out, OffsetTicks(v), 3);
            return true;
        default:
            out.append(n, c);
            return true;
    }
}

bool FormatCustom(const DateTime& v, std::string_view f, std::string& out) {
    return CustomFormatPattern::Walk(
        f, out, [&](char c, int n, bool) { return AppendSpecifier(out, v, c, n); });
}

}  // namespace

std::string DateTimeFormat::General(const DateTime& value) {
    std::string out;
    FormatCustom(value, kGeneralPattern, out);
    return out;
}

std::string_view DateTimeFormat::StandardPattern(char format) {
    switch (format) {
        case 'd':
            return "yyyy-MM-dd";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
        case 'U':
            // The bare T needs no quotes: it is no specifier, so it is copied as it stands.
            return "yyyy-MM-ddTHH:mm:ss.fffffff";
        case 'g':
            return "yyyy-MM-dd HH:mm";
        case 'G':
            return kGeneralPattern;
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R':
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss.fffffff";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            return {};
    }
}

std::string DateTimeFormat::Format(const DateTime& value, std::string_view format) {
    if (format.empty()) return General(value);
    DateTime v = value;
    std::string_view pattern = format;
    // A single character is always looked up as a standard format: "d" is the short date, and the
    // day number alone has to be written "%d".
    if (format.size() == 1) {
        pattern = StandardPattern(format[0]);
        char c = format[0];
        // These name UTC: a local value is converted, and "U" converts an unspecified one too.
        if (c == 'U' || ((c == 'r' || c == 'R' || c == 'u') && v.Kind() == DateTimeKind::Local)) {
            v = v.ToUniversalTime();
        }
    }
    std::string out;
    // An unknown letter leaves the pattern empty and takes the same path as a malformed run. The
    // general form is then made from the original value, not from the one converted to UTC.
    if (pattern.empty() || !FormatCustom(v, pattern, out)) {
        Log::Error("Invalid date-time format: \"" + std::string(format) + "\"");
        return General(value);
    }
    return out;
}

std::string_view DateTimeFormat::DayName(DayOfWeek day) {
    return kDays[static_cast<int>(day)];
}

std::string_view DateTimeFormat::AbbreviatedDayName(DayOfWeek day) {
    return DayName(day).substr(0, 3);
}

std::string_view DateTimeFormat::MonthName(int month) {
    // The empty view for a bad month also suits AbbreviatedMonthName, since substr(0, 3) of an
    // empty view is valid and empty.
    return month >= 1 && month <= 12 ? kMonths[month - 1] : std::string_view();
}

std::string_view DateTimeFormat::AbbreviatedMonthName(int month) {
    return MonthName(month).substr(0, 3);
}

}  // namespace engine
