/*
 * Turns text into a DateTime in two stages: readers collect the written parts in a Fields record,
 * then Compose checks them together and builds the value. Parse drives the lenient readers,
 * choosing between a date and a time alone by the character after the first number. ParseExact
 * lets MatchExact walk the format and the text side by side, one specifier run or literal at a
 * time. A reader that fails may leave the scanner and Fields half changed, so the failure is
 * passed up as nullopt. Missing date parts come from the current clock, and so can change from day
 * to day.
 */
#include "engine/core/DateTimeParser.h"

#include <algorithm>

#include "engine/core/DateTimeFormat.h"
#include "engine/core/TextScanner.h"

namespace engine {
namespace {

// What the text has given so far. -1 marks a date part, meridiem or weekday that was not written,
// which Compose must tell apart from a written 0; time parts simply default to zero.
struct Fields {
    int64_t year = -1, month = -1, day = -1;
    int64_t hour = 0, minute = 0, second = 0;
    int64_t fractionTicks = 0;  // may reach one second after rounding
    int meridiem = -1;          // 0 AM, 1 PM
    bool utc = false;
    bool hasOffset = false;
    int64_t offsetTicks = 0;
    int dayOfWeek = -1;
};

// The pivot lies between 29 and 30: 29 gives 2029, 30 gives 1930.
int64_t TwoDigitYear(int64_t y) {
    return y <= 29 ? 2000 + y : 1900 + y;
}

// Moves a 12-hour reading to 24 hours: 12 AM becomes 0, 12 PM stays 12, 1 PM becomes 13. With a
// marker an hour above 12 is refused; without one the hour is left as read.
bool ApplyMeridiem(Fields& f) {
    if (f.meridiem < 0) return true;
    if (f.hour > 12) return false;
    if (f.meridiem == 1 && f.hour < 12) f.hour += 12;
    if (f.meridiem == 0 && f.hour == 12) f.hour = 0;
    return true;
}

// With no date part at all the date is today. Otherwise a missing year is the current one and a
// missing month or day is 1, so "March" alone under "MMMM" means 1 March of this year.
void FillMissingDate(Fields& f) {
    if (f.year < 0 && f.month < 0 && f.day < 0) {
        DateTime today = DateTime::Today();
        f.year = today.Year(), f.month = today.Month(), f.day = today.Day();
        return;
    }
    if (f.year < 0) f.year = DateTime::Now().Year();
    if (f.month < 0) f.month = 1;
    if (f.day < 0) f.day = 1;
}

std::optional<DateTime> Compose(Fields f) {
    FillMissingDate(f);
    // The upper bounds are tested while the values are still 64-bit, before they are narrowed to
    // int. TryCreate then settles the rest, such as 30 February or hour 24.
    if (!ApplyMeridiem(f) || f.year > 9999 || f.month > 12 || f.day > 31) return std::nullopt;
    auto base = DateTime::TryCreate(static_cast<int>(f.year), static_cast<int>(f.month),
                                    static_cast<int>(f.day), static_cast<int>(f.hour),
                                    static_cast<int>(f.minute), static_cast<int>(f.second));
    if (!base) return std::nullopt;
    // The weekday is compared with the date as written, before the offset can move it to a
    // neighbouring day.
    if (f.dayOfWeek >= 0 && static_cast<int>(base->DayOfWeek()) != f.dayOfWeek) {
        return std::nullopt;
    }
    // Local time minus offset is UTC: 14:00 at +02:00 becomes 12:00. Adding the fraction as ticks
    // lets a rounded-up full second carry into the minute, hour or date. Either step can leave the
    // valid range, as 0001-01-01 00:00 at +01:00 does, hence the check below.
    __int128 ticks = static_cast<__int128>(base->Ticks()) + f.fractionTicks - f.offsetTicks;
    if (ticks < 0 || ticks > DateTime::kMaxTicks) return std::nullopt;
    auto t = static_cast<int64_t>(ticks);
    if (f.utc) return DateTime(t, DateTimeKind::Utc);
    if (f.hasOffset) return DateTime(t, DateTimeKind::Utc).ToLocalTime();
    return DateTime(t);
}

// Any number of fraction digits; the eighth rounds the seventh.
bool ReadLenientFraction(TextScanner& s, Fields& f) {
    int count = 0;
    int64_t ticks = 0;
    bool roundUp = false;
    while (TextScanner::IsDigit(s.Peek())) {
        int digit = s.Peek() - '0';
        // Only seven digits are accumulated, so a long fraction can't overflow. "12345675" gives
        // 1234567 and then rounds to 1234568; "99999995" reaches 10,000,000, a whole second.
        // Digits after the eighth are skipped.
        if (count < 7) ticks = ticks * 10 + digit;
        if (count == 7) roundUp = digit >= 5;
        ++count;
        s.Seek(s.Position() + 1);
    }
    if (count == 0) return false;
    // Scales a short fraction to ticks: "5" becomes 5,000,000.
    for (int i = count; i < 7; ++i) ticks *= 10;
    f.fractionTicks = ticks + (roundUp ? 1 : 0);
    return true;
}

// +h, +hh, +hh:mm, +hhmm (and the same with '-').
bool ReadOffset(TextScanner& s, Fields& f, bool needMinutes) {
    bool negative = s.Peek() == '-';
    if (!s.Accept('+') && !s.Accept('-')) return false;
    int64_t hours = 0, minutes = 0;
    if (!s.ReadDigits(1, 2, hours)) return false;
    bool colon = s.Accept(':');
    // Minutes are required after a colon, when the caller insists, or when another digit follows.
    // "+0530" therefore reads as 05 and 30, while "+530" takes 53 as the hours and is refused
    // below.
    if ((colon || needMinutes || TextScanner::IsDigit(s.Peek())) && !s.ReadDigits(2, 2, minutes)) {
        return false;
    }
    if (hours > 14 || minutes > 59) return false;
    f.hasOffset = true;
    f.offsetTicks = (hours * 60 + minutes) * TimeSpan::TicksPerMinute * (negative ? -1 : 1);
    return true;
}

bool ReadZone(TextScanner& s, Fields& f) {
    if (s.AcceptWord("GMT") || s.Accept('Z') || s.Accept('z')) {
        f.utc = true;
        return true;
    }
    if (s.Peek() == '+' || s.Peek() == '-') return ReadOffset(s, f, false);
    // No zone is fine too; the kind then stays Unspecified.
    return true;
}

bool ReadMeridiem(TextScanner& s, Fields& f, bool full) {
    if (full ? s.AcceptWord("AM") : s.AcceptWord("A"))
        f.meridiem = 0;
    else if (full ? s.AcceptWord("PM") : s.AcceptWord("P"))
        f.meridiem = 1;
    return f.meridiem >= 0;
}

bool ReadLenientDate(TextScanner& s, int64_t first, int firstDigits, Fields& f) {
    char sep = s.Peek();
    // The first separator found must be used again, so "2024-03/05" is refused.
    if (sep != '-' && sep != '/' && sep != '.') return false;
    s.Accept(sep);
    int64_t second = 0, third = 0;
    int thirdDigits = 0;
    if (!s.ReadDigits(1, 2, second) || !s.Accept(sep)) return false;
    if (!s.ReadDigits(1, 4, third, &thirdDigits)) return false;
    // The length of the first number decides the order: "2024-3-7" starts with the year, while
    // "3/7/24" is 7 March 2024. A year of one or two digits goes through the pivot, but "0001" is
    // taken literally.
    if (firstDigits >= 3) {  // year first
        if (firstDigits > 4 || thirdDigits > 2) return false;
        f.year = first, f.month = second, f.day = third;
    } else {  // the invariant month/day/year
        f.month = first, f.day = second;
        f.year = thirdDigits <= 2 ? TwoDigitYear(third) : third;
    }
    return true;
}

bool ReadLenientTime(TextScanner& s, Fields& f) {
    if (!s.ReadDigits(1, 2, f.hour) || !s.Accept(':') || !s.ReadDigits(1, 2, f.minute)) {
        return false;
    }
    if (s.Accept(':')) {
        if (!s.ReadDigits(1, 2, f.second)) return false;
        if (s.Accept('.') && !ReadLenientFraction(s, f)) return false;
    }
    s.SkipWhite();
    // The two-letter marker is tried before the single letter that begins it.
    if (ReadMeridiem(s, f, true) || ReadMeridiem(s, f, false)) s.SkipWhite();
    return ReadZone(s, f);
}

// Tries the names in table order and stores the index, zero-based for days to match DayOfWeek and
// one-based for months. A count of 3 compares short names, a longer one full names.
bool MatchName(TextScanner& s, bool days, int count, Fields& f) {
    for (int i = 0; i < (days ? 7 : 12); ++i) {
        std::string_view name = days ? DateTimeFormat::DayName(static_cast<DayOfWeek>(i))
                                     : DateTimeFormat::MonthName(i + 1);
        if (!s.AcceptWord(count == 3 ? name.substr(0, 3) : name)) continue;
        if (days)
            f.dayOfWeek = i;
        else
            f.month = i + 1;
        return true;
    }
    return false;
}

bool MatchFraction(TextScanner& s, int count, bool optional, Fields& f) {
    int64_t value = 0;
    int read = 0;
    if (count > 7 || !s.ReadDigits(optional ? 0 : count, count, value, &read)) return false;
    // Starts from the number of digits really read, so "5" under "FFF" becomes 5,000,000 ticks
    // just as "500" does.
    for (; read < 7; ++read) value *= 10;
    f.fractionTicks = value;
    return true;
}

bool MatchNumber(TextScanner& s, int count, int64_t& out) {
    return s.ReadDigits(count == 1 ? 1 : 2, 2, out);
}

bool MatchSpecifier(TextScanner& s, char c, int n, Fields& f) {
    switch (c) {
        case 'd':
            return n <= 2 ? MatchNumber(s, n, f.day) : MatchName(s, true, n, f);
        case 'M':
            return n <= 2 ? MatchNumber(s, n, f.month) : MatchName(s, false, n, f);
        case 'y':
            if (n <= 2) {
                if (!MatchNumber(s, n, f.year)) return false;
                f.year = TwoDigitYear(f.year);
                return true;
            }
            // "yyy" takes three or four digits, "yyyy" exactly four.
            return s.ReadDigits(n, std::max(n, 4), f.year);
        case 'h':
        case 'H':
            return MatchNumber(s, n, f.hour);
        case 'm':
            return MatchNumber(s, n, f.minute);
        case 's':
            return MatchNumber(s, n, f.second);
        case 'f':
            return MatchFraction(s, n, false, f);
        case 'F':
            return MatchFraction(s, n, true, f);
        case 't':
            return ReadMeridiem(s, f, n > 1);
        case 'g':
            return s.AcceptWord("A.D.") || s.AcceptWord("AD");
        case 'z':
            if (s.Accept('Z')) {
                f.utc = true;
                return true;
            }
            return ReadOffset(s, f, n >= 3);
        case 'K':
            if (s.Accept('Z')) {
                f.utc = true;
                return true;
            }
            // Unlike 'z', this may match nothing, because the formatter writes nothing for an
            // Unspecified value. When an offset is there, its minutes are required.
            if (s.Peek() == '+' || s.Peek() == '-') return ReadOffset(s, f, true);
            return true;
        default:
            return false;
    }
}

bool IsSpecifier(char c) {
    return std::string_view("dMyhHmsfFtgzK").find(c) != std::string_view::npos;
}

bool MatchQuoted(TextScanner& s, std::string_view literal) {
    for (char c : literal) {
        if (!s.Accept(c)) return false;
    }
    return true;
}

// Both sides must run out together: each step consumes text for one piece of the format, and text
// left at the end is a mismatch. An unclosed quote, or a backslash or '%' with nothing after it,
// also fails.
bool MatchExact(TextScanner& s, std::string_view format, Fields& f) {
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        if (c == '\'' || c == '"') {
            size_t end = format.find(c, i + 1);
            if (end == std::string_view::npos) return false;
            if (!MatchQuoted(s, format.substr(i + 1, end - i - 1))) return false;
            i = end + 1;
        } else if (c == '\\' || c == '%') {
            if (i + 1 >= format.size()) return false;
            bool ok = c == '\\' ? s.Accept(format[i + 1]) : MatchSpecifier(s, format[i + 1], 1, f);
            if (!ok) return false;
            i += 2;
        } else if (IsSpecifier(c)) {
            size_t j = i;
            while (j < format.size() && format[j] == c) ++j;
            if (!MatchSpecifier(s, c, static_cast<int>(j - i), f)) return false;
            i = j;
        } else {
            // The point before optional fraction digits is optional too.
            bool optionalPoint = c == '.' && i + 1 < format.size() && format[i + 1] == 'F';
            if (!s.Accept(c) && !(optionalPoint && s.Peek() != '.')) return false;
            ++i;
        }
    }
    return s.AtEnd();
}

}  // namespace

std::optional<DateTime> DateTimeParser::Parse(std::string_view text) {
    TextScanner s(text);
    s.SkipWhite();
    Fields f;
    size_t start = s.Position();
    int64_t first = 0;
    int firstDigits = 0;
    if (!s.ReadDigits(1, 9, first, &firstDigits)) return std::nullopt;
    if (s.Peek() == ':') {
        // Goes back so that ReadLenientTime reads the hour again under its own two-digit limit.
        s.Seek(start);  // a time alone
    } else {
        if (!ReadLenientDate(s, first, firstDigits, f)) return std::nullopt;
        size_t blanks = s.SkipWhite();
        if (s.AtEnd()) return Compose(f);
        // A time must be set off by blanks or a 'T' directly after the date, not by both.
        if (blanks == 0 && !s.Accept('T')) return std::nullopt;
    }
    if (!ReadLenientTime(s, f)) return std::nullopt;
    s.SkipWhite();
    if (!s.AtEnd()) return std::nullopt;
    return Compose(f);
}

std::optional<DateTime> DateTimeParser::ParseExact(std::string_view text, std::string_view format) {
    // As in formatting, one character means a standard format; an unknown letter gives an empty
    // pattern and so nullopt.
    if (format.size() == 1) format = DateTimeFormat::StandardPattern(format[0]);
    if (format.empty()) return std::nullopt;
    TextScanner s(text);
    Fields f;
    if (!MatchExact(s, format, f)) return std::nullopt;
    return Compose(f);
}

}  // namespace engine
