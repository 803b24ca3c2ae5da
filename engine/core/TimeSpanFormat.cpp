/*
 * Turns a TimeSpan into text and back. The formatting methods first split the ticks into a sign
 * and unsigned parts, then append these with their own padding and separators; Format picks the
 * layout and falls back to the constant form when a custom pattern is refused. Parse reads the
 * fields from left to right, settles which is the day part as separators turn up, and checks
 * ranges only at the end.
 */
#include "engine/core/TimeSpanFormat.h"

#include <cstdint>

#include "engine/core/CustomFormatPattern.h"
#include "engine/core/Log.h"
#include "engine/core/TextScanner.h"

namespace engine {
namespace {

struct Parts {
    bool negative;
    uint64_t days, hours, minutes, seconds, fraction;  // fraction in ticks (0..9999999)
};

// The parts carry no sign of their own: -90.5 s gives negative, 1 minute, 30 seconds and a
// fraction of 5000000.
Parts Split(TimeSpan value) {
    int64_t t = value.Ticks();
    // Unsigned magnitude so MinValue has one too.
    uint64_t m = t < 0 ? 0 - static_cast<uint64_t>(t) : static_cast<uint64_t>(t);
    return {t < 0,
            m / TimeSpan::TicksPerDay,
            m / TimeSpan::TicksPerHour % 24,
            m / TimeSpan::TicksPerMinute % 60,
            m / TimeSpan::TicksPerSecond % 60,
            m % TimeSpan::TicksPerSecond};
}

// The width is a minimum; a longer number is written in full.
void AppendPadded(std::string& out, uint64_t v, int width) {
    std::string digits = std::to_string(v);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// The first `count` of the seven fraction digits; trimmed of trailing zeros when asked.
std::string FractionDigits(uint64_t fraction, int count, bool trim) {
    std::string seven;
    AppendPadded(seven, fraction, 7);
    std::string digits = seven.substr(0, count);
    if (trim) {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
    }
    return digits;
}

// Here `n` is the width asked for. Returning false refuses the whole pattern, which Format then
// logs.
bool AppendSpecifier(std::string& out, const Parts& p, char c, int n) {
    switch (c) {
        case 'd':
            // Eight digits are enough for the largest day count, 10675199.
            if (n > 8) return false;
            AppendPadded(out, p.days, n);
            return true;
        case 'h':
        case 'm':
        case 's':
            if (n > 2) return false;
            AppendPadded(out, c == 'h' ? p.hours : c == 'm' ? p.minutes : p.seconds, n);
            return true;
        case 'f':
        case 'F':
            if (n > 7) return false;
            out += FractionDigits(p.fraction, n, c == 'F');
            return true;
        default:
            return false;
    }
}

bool FormatCustom(const Parts& p, std::string_view f, std::string& out) {
    return CustomFormatPattern::Walk(f, out, [&](char c, int n, bool forced) {
        // Letters, and anything marked as forced, must be known specifiers.
        if (forced || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            return AppendSpecifier(out, p, c, n);
        out.append(static_cast<size_t>(n), c);  // other characters stand for themselves
        return true;
    });
}

}  // namespace

// 1 day, 2 h, 3 min and 4.5 s give "1.02:03:04.5000000"; days and fraction are left out when zero.
std::string TimeSpanFormat::Constant(TimeSpan value) {
    Parts p = Split(value);
    std::string out = p.negative ? "-" : "";
    if (p.days) out += std::to_string(p.days) + ".";
    AppendPadded(out, p.hours, 2);
    out += ':';
    AppendPadded(out, p.minutes, 2);
    out += ':';
    AppendPadded(out, p.seconds, 2);
    if (p.fraction) {
        out += '.';
        AppendPadded(out, p.fraction, 7);
    }
    return out;
}

// The same length gives "1:2:03:04.5", with the hour unpadded and the fraction's trailing zeros
// removed.
std::string TimeSpanFormat::GeneralShort(TimeSpan value) {
    Parts p = Split(value);
    std::string out = p.negative ? "-" : "";
    if (p.days) out += std::to_string(p.days) + ":";
    out += std::to_string(p.hours) + ":";
    AppendPadded(out, p.minutes, 2);
    out += ':';
    AppendPadded(out, p.seconds, 2);
    std::string fraction = FractionDigits(p.fraction, 7, true);
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

// Days and all seven fraction digits appear even when zero: 4.5 s gives "0:00:00:04.5000000".
std::string TimeSpanFormat::GeneralLong(TimeSpan value) {
    Parts p = Split(value);
    std::string out = p.negative ? "-" : "";
    out += std::to_string(p.days) + ":";
    AppendPadded(out, p.hours, 2);
    out += ':';
    AppendPadded(out, p.minutes, 2);
    out += ':';
    AppendPadded(out, p.seconds, 2);
    out += '.';
    AppendPadded(out, p.fraction, 7);
    return out;
}

std::string TimeSpanFormat::Format(TimeSpan value, std::string_view format) {
    if (format.empty() || format == "c" || format == "t" || format == "T") return Constant(value);
    if (format == "g") return GeneralShort(value);
    if (format == "G") return GeneralLong(value);
    std::string out;
    // A single character that is not a standard format is refused before the custom patterns are
    // tried, so "d" alone is an error. Text already put in `out` by a failed pattern is dropped.
    if (format.size() == 1 || !FormatCustom(Split(value), format, out)) {
        Log::Error("Invalid TimeSpan format: \"" + std::string(format) + "\"");
        return Constant(value);
    }
    return out;
}

std::optional<TimeSpan> TimeSpanFormat::Parse(std::string_view text) {
    TextScanner s(text);
    s.SkipWhite();
    bool negative = s.Accept('-');
    int64_t first = 0;
    // The first number may be days or hours; what follows it decides. Eight digits leave room for
    // the largest day count.
    if (!s.ReadDigits(1, 8, first)) return std::nullopt;
    int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    bool hasTime = true;
    if (s.Accept('.')) {
        days = first;  // "d.hh:mm..."
        if (!s.ReadDigits(1, 2, hours)) return std::nullopt;
    } else if (s.Peek() == ':') {
        hours = first;
    } else {
        // A lone number counts days, so "7" is a week.
        days = first;
        hasTime = false;
    }
    if (hasTime) {
        if (!s.Accept(':') || !s.ReadDigits(1, 2, minutes)) return std::nullopt;
        if (s.Accept(':')) {
            if (!s.ReadDigits(1, 2, seconds)) return std::nullopt;
            // For "1:02:03:04" the first three fields were read as h:m:s, so they move up one
            // place to 1 day, 2 h, 3 min before 4 is read as seconds. After a nonzero day part
            // such as "1.", the extra colon stays unread and the end check refuses the text.
            if (s.Peek() == ':' && days == 0 && s.Accept(':')) {  // "d:h:m:s"
                days = hours, hours = minutes, minutes = seconds;
                if (!s.ReadDigits(1, 2, seconds)) return std::nullopt;
            }
            if (s.Accept('.')) {
                int count = 0;
                if (!s.ReadDigits(1, 7, fraction, &count)) return std::nullopt;
                // Scales the digits read to ticks: "5" is one digit, so six more steps give
                // 5000000.
                for (; count < 7; ++count) fraction *= 10;
            }
        }
    }
    s.SkipWhite();
    // Checked after the fields have moved to their final places. Values too large are refused, not
    // carried over: "25:00" fails.
    if (!s.AtEnd() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    __int128 ticks = static_cast<__int128>(days) * TimeSpan::TicksPerDay +
                     hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute +
                     seconds * TimeSpan::TicksPerSecond + fraction;
    // The sign goes on before the range check because the negative side reaches one tick further,
    // which lets MinValue be read back.
    if (negative) ticks = -ticks;
    if (ticks > INT64_MAX || ticks < INT64_MIN) return std::nullopt;
    return TimeSpan(static_cast<int64_t>(ticks));
}

}  // namespace engine
