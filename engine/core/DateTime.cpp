/*
 * Represents a moment as ticks from midnight on 0001-01-01 plus a kind. Calendar fields are not
 * stored: CivilFromDays works them out on each request, and DaysFromCivil goes the other way. Sums
 * that could overflow are made in __int128 and then brought into 0..kMaxTicks, by CheckedTicks
 * with a logged error or by ClampTicks silently. WallClock supplies the current time and the local
 * offsets, while text is left to DateTimeFormat and DateTimeParser.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DateTimeFormat.h"
#include "engine/core/DateTimeParser.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace engine {
namespace {

// Days before each month of a common year. The 13th entry lets DaysInMonth subtract neighbours for
// December too: 365 - 334 = 31.
constexpr int kDaysBefore[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int64_t kMaxMillis = (DateTime::kMaxTicks + 1) / TimeSpan::TicksPerMillisecond;
// 1899-12-30, day zero of OLE automation dates.
constexpr int64_t kOADateEpochTicks = 693'593 * TimeSpan::TicksPerDay;
constexpr int64_t kMillisPerDay = 86'400'000;

// Day number with 0001-01-01 as 0; month must be 1..12, as it indexes the table. For 2000-03-01, y
// is 1999: 729635 + 499 - 19 + 4 + 59 = 730178, and the leap day, added only after February, makes
// it 730179.
int64_t DaysFromCivil(int year, int month, int day) {
    int64_t y = year - 1;
    int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + kDaysBefore[month - 1] + day - 1;
    if (month > 2 && DateTime::IsLeapYear(year)) ++days;
    return days;
}

struct Civil {
    int year, month, day, dayOfYear;  // dayOfYear from 1
};

// Inverse of DaysFromCivil for n from 0 up: takes off whole cycles of 400, 100, 4 and 1 years,
// then finds the month in what remains.
Civil CivilFromDays(int64_t n) {
    int64_t n400 = n / 146'097;
    n %= 146'097;
    // The fourth century of a cycle is one day longer, so its last day, 146096, would divide to 4
    // and land in the next cycle. The cap keeps it as 31 December of year 400.
    int64_t n100 = std::min<int64_t>(n / 36'524, 3);
    n -= n100 * 36'524;
    int64_t n4 = n / 1461;
    n %= 1461;
    // The same cap for the last day of a leap year: 1460 / 365 is 4, held at 3 with 365 days left
    // over.
    int64_t n1 = std::min<int64_t>(n / 365, 3);
    n -= n1 * 365;
    Civil c{};
    c.year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    c.dayOfYear = static_cast<int>(n) + 1;
    bool leap = DateTime::IsLeapYear(c.year);
    // Advances while n reaches the start of the next month. In a leap year the starts from March
    // on move by one, so n = 59 stays in February and becomes the 29th.
    int month = 1;
    while (month < 12 && n >= kDaysBefore[month] + (leap && month >= 2 ? 1 : 0)) ++month;
    c.month = month;
    c.day = static_cast<int>(n - kDaysBefore[month - 1] - (leap && month > 2 ? 1 : 0)) + 1;
    return c;
}

int64_t ClampTicks(__int128 ticks) {
    if (ticks < 0) return 0;
    if (ticks > DateTime::kMaxTicks) return DateTime::kMaxTicks;
    return static_cast<int64_t>(ticks);
}

// Reports and carries on: the caller gets the nearest valid tick count, and what names the
// operation in the log.
int64_t CheckedTicks(__int128 ticks, const char* what) {
    if (ticks < 0 || ticks > DateTime::kMaxTicks) {
        Log::Error(std::string("DateTime out of range in ") + what);
    }
    return ClampTicks(ticks);
}

// Rounds down where plain division truncates toward zero: -1 over 1000 gives -1, not 0, so a
// moment just before 1970 falls in second -1.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind)
    : ticks_(CheckedTicks(ticks, "constructor")), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    auto value = TryCreate(year, month, day, hour, minute, second, millisecond, kind);
    if (!value) {
        Log::Error("DateTime components out of range: " + std::to_string(year) + "-" +
                   std::to_string(month) + "-" + std::to_string(day) + " " + std::to_string(hour) +
                   ":" + std::to_string(minute) + ":" + std::to_string(second) + "." +
                   std::to_string(millisecond));
        return;
    }
    ticks_ = value->ticks_;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute,
                                            int second, int millisecond, DateTimeKind kind) {
    // Must pass before DaysFromCivil indexes its table by month. 29 February 2023 fails because
    // DaysInMonth gives 28, and second 60 is refused, so a leap second cannot be expressed.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        return std::nullopt;
    }
    DateTime result;
    result.ticks_ = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay +
                    hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                    second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
    result.kind_ = kind;
    return result;
}

DateTime DateTime::Now() {
    auto clock = WallClock::Current();
    // Read once, so the offset belongs to the same instant that is returned.
    int64_t utc = clock->UtcTicks();
    DateTime result;
    result.ticks_ = ClampTicks(static_cast<__int128>(utc) + clock->LocalOffsetTicksAt(utc));
    result.kind_ = DateTimeKind::Local;
    return result;
}

DateTime DateTime::UtcNow() {
    DateTime result;
    result.ticks_ = ClampTicks(WallClock::Current()->UtcTicks());
    result.kind_ = DateTimeKind::Utc;
    return result;
}

DateTime DateTime::Today() {
    return Now().Date();
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    if (month == 2 && IsLeapYear(year)) return 29;
    return kDaysBefore[month] - kDaysBefore[month - 1];
}

int DateTime::Year() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day;
}
int DateTime::DayOfYear() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).dayOfYear;
}

// Day 0 yields 1, so this relies on the enum numbering Sunday 0 and Monday 1.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return SpecifyKind(DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay), kind_);
}

DateTime DateTime::Add(TimeSpan span) const {
    return AddTicks(span.Ticks());
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    DateTime result = *this;
    result.ticks_ = CheckedTicks(static_cast<__int128>(ticks_) + ticks, "Add");
    return result;
}

namespace {

// Whole milliseconds, halves away from zero, as the runtime's Add* did.
DateTime AddScaled(const DateTime& value, double amount, double millisPerUnit) {
    // NaN would pass through the clamp below, and converting it to an integer is undefined.
    if (std::isnan(amount)) {
        Log::Error("DateTime Add with NaN");
        return value;
    }
    // The cast below truncates toward zero, so half a unit with the sign of the amount is added
    // first: 1.5 ms becomes 2 and -1.5 becomes -2.
    double millis = amount * millisPerUnit + (amount >= 0 ? 0.5 : -0.5);
    // Keeps infinity and huge amounts convertible to int64_t; AddTicks deals with a result that is
    // still out of range.
    millis = std::clamp(millis, -static_cast<double>(kMaxMillis), static_cast<double>(kMaxMillis));
    return value.AddTicks(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddScaled(*this, milliseconds, 1.0);
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddScaled(*this, seconds, 1000.0);
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddScaled(*this, minutes, 60'000.0);
}
DateTime DateTime::AddHours(double hours) const {
    return AddScaled(*this, hours, 3'600'000.0);
}
DateTime DateTime::AddDays(double days) const {
    return AddScaled(*this, days, 86'400'000.0);
}

DateTime DateTime::AddMonths(int months) const {
    Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    // Counting in months lets the division carry across years: January 2024 less one month is
    // 24288 - 1 = 24287, which is year 2023 with 11 left over, December.
    int64_t total = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
    int64_t year = FloorDiv(total, 12);
    if (year < 1 || year > 9999) {
        Log::Error("DateTime out of range in AddMonths");
        return year < 1 ? SpecifyKind(MinValue(), kind_) : SpecifyKind(MaxValue(), kind_);
    }
    int month = static_cast<int>(total - year * 12) + 1;
    // A day the target month lacks becomes its last day: 31 January 2024 plus one month is 29
    // February, and taking the month off again gives 29 January.
    int day = std::min(c.day, DaysInMonth(static_cast<int>(year), month));
    DateTime result = *this;
    result.ticks_ = DaysFromCivil(static_cast<int>(year), month, day) * TimeSpan::TicksPerDay +
                    ticks_ % TimeSpan::TicksPerDay;
    return result;
}

DateTime DateTime::AddYears(int years) const {
    // Keeps years * 12 within int; a shift this large would leave years 1..9999 from any start.
    if (years > 10000 || years < -10000) {
        Log::Error("DateTime out of range in AddYears");
        return SpecifyKind(years < 0 ? MinValue() : MaxValue(), kind_);
    }
    return AddMonths(years * 12);
}

DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) {
    value.kind_ = kind;
    return value;
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // Any kind other than Utc is read as local time, so the offset is looked up by local ticks.
    // ToLocalTime looks it up by UTC ticks, because it reads any kind other than Local as UTC.
    int64_t offset = WallClock::Current()->LocalOffsetTicksForLocal(ticks_);
    return SpecifyKind(DateTime(ClampTicks(static_cast<__int128>(ticks_) - offset)),
                       DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    int64_t offset = WallClock::Current()->LocalOffsetTicksAt(ticks_);
    return SpecifyKind(DateTime(ClampTicks(static_cast<__int128>(ticks_) + offset)),
                       DateTimeKind::Local);
}

double DateTime::ToOADate() const {
    int64_t ticks = ticks_;
    if (ticks == 0) return 0.0;
    // A bare time of day counts from day zero.
    if (ticks < TimeSpan::TicksPerDay) ticks += kOADateEpochTicks;
    int64_t millis = (ticks - kOADateEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (millis < 0) {
        // Before day zero the integer part counts back but the fraction still counts forward.
        int64_t frac = millis % kMillisPerDay;
        // 6 hours before day zero is -21600000 ms, or -0.25 days. Subtracting (86400000 -
        // 21600000) * 2 gives -151200000, which is -1.75: day -1 plus 0.75 of a day forward.
        if (frac != 0) millis -= (kMillisPerDay + frac) * 2;
    }
    return static_cast<double>(millis) / kMillisPerDay;
}

std::optional<DateTime> DateTime::FromOADate(double oaDate) {
    // The comparisons are negated so that NaN, which fails both, is refused as well.
    if (!(oaDate > -657'435.0) || !(oaDate < 2'958'466.0)) return std::nullopt;
    auto millis = static_cast<int64_t>(oaDate * kMillisPerDay + (oaDate >= 0 ? 0.5 : -0.5));
    // Undoes the mirrored fraction: -1.75 is -151200000 ms with remainder -64800000, and
    // subtracting twice that gives -21600000, 6 hours before day zero.
    if (millis < 0) millis -= (millis % kMillisPerDay) * 2;
    millis += kOADateEpochTicks / TimeSpan::TicksPerMillisecond;
    if (millis < 0 || millis >= kMaxMillis) return std::nullopt;
    return DateTime(millis * TimeSpan::TicksPerMillisecond);
}

int64_t DateTime::ToUnixTimeSeconds() const {
    return FloorDiv(ToUnixTimeMilliseconds(), 1000);
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
    // Only Local is converted; unlike in ToUniversalTime, any other kind counts as UTC already.
    DateTime utc = kind_ == DateTimeKind::Local ? ToUniversalTime() : *this;
    return FloorDiv(utc.ticks_ - kUnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    constexpr int64_t kLimit = INT64_MAX / TimeSpan::TicksPerSecond;
    // Even the clamped extremes lie outside the valid range, so CheckedTicks still logs them.
    __int128 s = std::clamp<int64_t>(seconds, -kLimit, kLimit);
    return DateTime(
        CheckedTicks(s * TimeSpan::TicksPerSecond + kUnixEpochTicks, "FromUnixTimeSeconds"),
        DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
    // Widened before multiplying, so no int64_t input can overflow the product.
    __int128 ticks = static_cast<__int128>(milliseconds) * TimeSpan::TicksPerMillisecond;
    return DateTime(CheckedTicks(ticks + kUnixEpochTicks, "FromUnixTimeMilliseconds"),
                    DateTimeKind::Utc);
}

std::string DateTime::ToString() const {
    return DateTimeFormat::General(*this);
}

std::string DateTime::ToString(std::string_view format) const {
    return DateTimeFormat::Format(*this, format);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    return DateTimeParser::Parse(text);
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format) {
    return DateTimeParser::ParseExact(text, format);
}

}  // namespace engine
