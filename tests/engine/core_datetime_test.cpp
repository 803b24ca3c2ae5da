/*
 * Checks DateTime against fixed calendar facts: components and ticks, arithmetic, zone conversion,
 * Unix and OLE dates, and text in both directions. The tests on the DateTimeTest fixture read
 * "now" and the local offset from a manual clock, so their results don't depend on the machine;
 * one test at the end uses the system clock and the process's time zone instead. Two ways of
 * failing run through it all: the Try functions and FromOADate return an empty optional, while
 * constructors, arithmetic and formatting log and fall back to a usable value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/ManualWallClock.h"
#include "engine/core/RandomStream.h"
#include "engine/core/ScopedWallClock.h"
#include "engine/core/SystemWallClock.h"

namespace engine {
namespace {

// 2024-01-31 13:45:09.1234567, a Wednesday.
DateTime Sample(DateTimeKind kind = DateTimeKind::Unspecified) {
    // A tick is 100 ns, so 1,234,567 ticks are the .1234567 s. SpecifyKind changes the label and
    // leaves the ticks alone.
    return DateTime::SpecifyKind(DateTime(2024, 1, 31, 13, 45, 9).AddTicks(1'234'567), kind);
}

// Every test here reads "now" and local offsets from a manual clock.
class DateTimeTest : public ::testing::Test {
protected:
    // 23:30 UTC on 31 January is 00:30 on 1 February at UTC+1, so any mix-up of UTC and local
    // shows in the date, not just the hour.
    std::shared_ptr<ManualWallClock> clock_ = std::make_shared<ManualWallClock>(
        DateTime(2024, 1, 31, 23, 30, 0, DateTimeKind::Utc), TimeSpan::FromHours(1));
    // Must stay below clock_: members are initialized in the order they are declared, and this one
    // takes the finished clock.
    ScopedWallClock scoped_{clock_};
};

TEST_F(DateTimeTest, ComponentsAndKnownTicks) {
    DateTime t(2024, 3, 5, 14, 7, 9, 123);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 3);
    EXPECT_EQ(t.Day(), 5);
    EXPECT_EQ(t.Hour(), 14);
    EXPECT_EQ(t.Minute(), 7);
    EXPECT_EQ(t.Second(), 9);
    EXPECT_EQ(t.Millisecond(), 123);
    EXPECT_EQ(t.DayOfWeek(), DayOfWeek::Tuesday);
    // 31 + 29 + 5, with the leap day of 2024.
    EXPECT_EQ(t.DayOfYear(), 65);
    EXPECT_EQ(t.Date(), DateTime(2024, 3, 5));
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 14, 7, 9, 123));

    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
    EXPECT_EQ(DateTime::MinValue().DayOfWeek(), DayOfWeek::Monday);
    DateTime max = DateTime::MaxValue();
    // The last tick of the year 9999, 100 ns before the year 10000 would start.
    EXPECT_EQ(max.Ticks(), 3'155'378'975'999'999'999);
    EXPECT_EQ(max.Year(), 9999);
    EXPECT_EQ(max.Month(), 12);
    EXPECT_EQ(max.Day(), 31);
    EXPECT_EQ(max.Millisecond(), 999);
    EXPECT_EQ(DateTime(9999, 12, 31).DayOfYear(), 365);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
}

// Counts the days independently of the class and reaches each date twice, from ticks and from
// components. A slip in any month or leap year shifts the days after it and fails at the first
// wrong date.
TEST_F(DateTimeTest, CalendarRoundTripsEveryDay) {
    int64_t day = 0;
    for (int y = 1; y <= 9999; ++y) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= DateTime::DaysInMonth(y, m); ++d, ++day) {
                DateTime t(day * TimeSpan::TicksPerDay);
                // ASSERT stops at the first mismatch; the loop covers over 3.6 million days.
                ASSERT_TRUE(t.Year() == y && t.Month() == m && t.Day() == d)
                    << y << "-" << m << "-" << d << " read " << t.ToString();
                ASSERT_EQ(DateTime(y, m, d).Ticks(), t.Ticks());
            }
        }
    }
    // After the loop day is the number of days in years 1 to 9999, so one tick less than that span
    // must be the largest value.
    EXPECT_EQ(day * TimeSpan::TicksPerDay - 1, DateTime::kMaxTicks);
}

TEST_F(DateTimeTest, LeapYearsAndMonthLengths) {
    // Divisible by 100 but not by 400, so no leap year; 2000 is divisible by 400.
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    // A month that does not exist has 0 days, and no error is raised.
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
}

TEST_F(DateTimeTest, InvalidComponentsAreRefused) {
    EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29));
    EXPECT_TRUE(DateTime::TryCreate(2024, 2, 29));
    // Hours run from 0 to 23; 24:00 is not taken as the next midnight.
    EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 24));
    EXPECT_FALSE(DateTime::TryCreate(0, 1, 1));
    EXPECT_FALSE(DateTime::TryCreate(10000, 1, 1));
    EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 0, 0, 0, 1000));

    ScopedLogCapture log;
    DateTime bad(2024, 13, 1);
    // A constructor can't return "nothing", so bad components are logged and give MinValue. A tick
    // count past the end gives MaxValue.
    EXPECT_EQ(bad, DateTime::MinValue());
    EXPECT_TRUE(log->ContainsSubstring("DateTime components out of range: 2024-13-1"));
    DateTime beyond(DateTime::kMaxTicks + 1);
    EXPECT_EQ(beyond, DateTime::MaxValue());
}

TEST_F(DateTimeTest, CalendarArithmetic) {
    // The day is cut to the length of the target month: there is no 31 February, so it becomes the
    // 29th, or the 28th in 2023.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 11, 15, 8, 0, 0).AddMonths(3), DateTime(2025, 2, 15, 8, 0, 0));
    // Going back 13 months from January crosses two year ends: December 2023 is one month back,
    // December 2022 is thirteen.
    EXPECT_EQ(DateTime(2024, 1, 15).AddMonths(-13), DateTime(2022, 12, 15));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29, DateTimeKind::Utc).AddYears(4).Kind(), DateTimeKind::Utc);

    DateTime t(2024, 1, 1);
    EXPECT_EQ(t.AddSeconds(1.5).Ticks() - t.Ticks(), 15'000'000);
    EXPECT_EQ(t.AddSeconds(0.0004), t);  // whole milliseconds, as the runtime
    // Fractions round to whole milliseconds with halves going up: 0.4 ms vanishes, 0.5 ms becomes
    // 1 ms, and 1.5 ms becomes 2 below.
    EXPECT_EQ(t.AddSeconds(0.0005).Ticks() - t.Ticks(), TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(t.AddDays(-1), DateTime(2023, 12, 31));
    EXPECT_EQ(t.AddHours(36), DateTime(2024, 1, 2, 12, 0, 0));
    EXPECT_EQ(t.AddMinutes(-90), DateTime(2023, 12, 31, 22, 30, 0));
    EXPECT_EQ(t.AddMilliseconds(1.5).Millisecond(), 2);
    EXPECT_EQ(t + TimeSpan::FromDays(1) - TimeSpan::FromHours(12), DateTime(2024, 1, 1, 12, 0, 0));

    TimeSpan gap = DateTime(2024, 3, 1, 6, 0, 0) - DateTime(2024, 2, 28);
    EXPECT_EQ(gap.Days(), 2);  // leap day counted
    EXPECT_EQ(gap.Hours(), 6);
    // 2 days and 6 hours, a quarter of a day.
    EXPECT_DOUBLE_EQ(gap.TotalDays(), 2.25);
    EXPECT_TRUE(DateTime(2024, 1, 1) < DateTime(2024, 1, 2));
    EXPECT_EQ(DateTime(0, DateTimeKind::Utc), DateTime(0, DateTimeKind::Local));  // ticks only
}

TEST_F(DateTimeTest, ArithmeticPastEitherEndClampsAndLogs) {
    ScopedLogCapture log;
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddTicks(-1), DateTime::MinValue());
    // Month 0 of year 1 lies before the first date, so the result is MinValue and not a date with
    // the day kept.
    EXPECT_EQ(DateTime(1, 1, 15).AddMonths(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime(9999, 12, 1).AddYears(1), DateTime::MaxValue());
    // Not a number leaves the date as it was, but is logged like the others.
    EXPECT_EQ(DateTime(2024, 1, 1).AddHours(std::nan("")), DateTime(2024, 1, 1));
    // 1e300 days fits no 64-bit tick count, and converting such a double to an integer is
    // undefined in C++, so the range must be checked before the conversion.
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1e300), DateTime::MaxValue());
    // One entry for each of the six calls above.
    EXPECT_EQ(log->Entries().size(), 6u);
    EXPECT_TRUE(log->ContainsSubstring("DateTime out of range"));
}

TEST_F(DateTimeTest, NowComesFromTheInstalledClock) {
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 1, 31, 23, 30, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 2, 1, 0, 30, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 2, 1));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);

    clock_->Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 2, 2));
    // A local time is turned into UTC by the clock: 12:00 at UTC+1 is 11:00.
    clock_->Set(DateTime(2024, 6, 1, 12, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 6, 1, 11, 0, 0));
    clock_->Set(DateTime(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 6, 1, 13, 0, 0));
    // Changing the offset keeps the instant: it is still 12:00 UTC, now shown as 07:00.
    clock_->SetLocalOffset(TimeSpan::FromHours(-5));
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 6, 1, 7, 0, 0));
}

TEST_F(DateTimeTest, ZoneConversions) {
    DateTime utc(2024, 1, 31, 23, 30, 0, DateTimeKind::Utc);
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local, DateTime(2024, 2, 1, 0, 30, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // The Kind prevents a second shift: a local time stays put, as does a UTC time going to UTC.
    EXPECT_EQ(local.ToLocalTime(), local);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    // Unspecified reads as local going to UTC and as UTC going to local.
    DateTime plain(2024, 1, 1, 12, 0, 0);
    EXPECT_EQ(plain.ToUniversalTime(), DateTime(2024, 1, 1, 11, 0, 0));
    EXPECT_EQ(plain.ToLocalTime(), DateTime(2024, 1, 1, 13, 0, 0));
    // Read as UTC, the last instant plus one hour would run past the end, so it is held at the
    // maximum.
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
    EXPECT_EQ(DateTime::SpecifyKind(plain, DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
}

TEST_F(DateTimeTest, UnixTime) {
    EXPECT_EQ(DateTime(1970, 1, 1, DateTimeKind::Utc).ToUnixTimeSeconds(), 0);
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc).ToUnixTimeSeconds(), 1'704'067'200);
    EXPECT_EQ(DateTime(2024, 1, 1).ToUnixTimeSeconds(), 1'704'067'200);  // unspecified = UTC
    // 01:00 local at UTC+1 is midnight UTC, the same second as the two lines above.
    EXPECT_EQ(DateTime(2024, 1, 1, 1, 0, 0, DateTimeKind::Local).ToUnixTimeSeconds(),
              1'704'067'200);
    DateTime before(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc);
    // Half a second before the epoch is -0.5; rounding toward zero would give 0 and mix it up with
    // the epoch itself.
    EXPECT_EQ(before.ToUnixTimeSeconds(), -1);  // floored
    EXPECT_EQ(before.ToUnixTimeMilliseconds(), -500);
    DateTime back = DateTime::FromUnixTimeSeconds(1'704'067'200);
    EXPECT_EQ(back, DateTime(2024, 1, 1));
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-500), before);

    ScopedLogCapture log;
    // These seconds times ten million ticks would overflow 64 bits, so the limits have to be
    // tested before multiplying. Each end clamps and logs once.
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(INT64_MIN), DateTime::MinValue());
    EXPECT_EQ(log->Entries().size(), 2u);
}

TEST_F(DateTimeTest, OleAutomationDates) {
    // Day zero of this count is 30 December 1899, with the time of day as the fraction: noon adds
    // 0.5.
    EXPECT_EQ(DateTime(1899, 12, 30).ToOADate(), 0.0);
    EXPECT_EQ(DateTime(1900, 1, 1).ToOADate(), 2.0);
    EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 0).ToOADate(), 45292.5);
    // Before day zero the whole days count back while the hours count forward.
    EXPECT_EQ(DateTime(1899, 12, 29, 6, 0, 0).ToOADate(), -1.25);
    // -1 goes back to 29 December and .25 then adds 6 hours. Plain subtraction would land on 28
    // December at 18:00.
    EXPECT_EQ(DateTime::FromOADate(-1.25), DateTime(1899, 12, 29, 6, 0, 0));
    EXPECT_EQ(DateTime::FromOADate(45292.5), DateTime(2024, 1, 1, 12, 0, 0));
    EXPECT_EQ(DateTime::FromOADate(0.5), DateTime(1899, 12, 30, 12, 0, 0));
    // A value below one day in ticks is taken as a time without a date, not as a day in year 1,
    // which would be far below zero.
    EXPECT_EQ(DateTime(1, 1, 1, 6, 0, 0).ToOADate(), 0.25);  // a bare time of day
    // Not a number, far past either end, and 2958466, the day after 31 December 9999.
    for (double bad : {std::nan(""), 1e7, -700000.0, 2958466.0}) {
        EXPECT_FALSE(DateTime::FromOADate(bad).has_value()) << bad;
    }
    DateTime t(2031, 7, 4, 18, 30, 15, 250);
    // A double holds a present-day date to the millisecond, so this value with 250 ms comes back
    // unchanged.
    EXPECT_EQ(DateTime::FromOADate(t.ToOADate()), t);
}

TEST_F(DateTimeTest, GeneralTextForm) {
    EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9).AddTicks(1'234'567).ToString(),
              "2024-03-05 14:07:09.1234567");
    EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01 00:00:00.0000000");
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31 23:59:59.9999999");

    RandomStream random(3);
    for (int i = 0; i < 2000; ++i) {
        // The remainder keeps the value within 0 and kMaxTicks, where each tick count is a valid
        // time.
        DateTime t(static_cast<int64_t>(random.NextUInt64() % (DateTime::kMaxTicks + 1)));
        auto back = DateTime::TryParse(t.ToString());
        ASSERT_TRUE(back.has_value()) << t.ToString();
        EXPECT_EQ(back->Ticks(), t.Ticks()) << t.ToString();
        EXPECT_EQ(back->Kind(), DateTimeKind::Unspecified);
        // The "o" form has all seven fraction digits too, and no zone for an unspecified time, so
        // the ticks survive exactly.
        auto exact = DateTime::TryParseExact(t.ToString("o"), "o");
        ASSERT_TRUE(exact.has_value()) << t.ToString("o");
        EXPECT_EQ(exact->Ticks(), t.Ticks());
    }
}

TEST_F(DateTimeTest, CustomAndStandardFormats) {
    // A single letter picks a standard format, and a leading % turns it into a custom one: "d"
    // gives 2024-01-31 but "%d" gives 31. Quotes and backslashes let letters through as plain
    // text, and an empty format gives the general form.
    const struct {
        const char* format;
        const char* text;
    } cases[] = {
        {"dd-MM-yyyy HH:mm:ss", "31-01-2024 13:45:09"},
        {"dd/MM/yyyy hh:mm tt", "31/01/2024 01:45 PM"},
        {"yyyy/MM/dd HH:mm:ss", "2024/01/31 13:45:09"},
        {"MM/dd/yyyy", "01/31/2024"},
        {"ddd dddd MMM MMMM", "Wed Wednesday Jan January"},
        {"d M yy y yyyyy", "31 1 24 24 02024"},
        {"h H m s", "1 13 45 9"},
        {"fff FFFFFFF ff", "123 1234567 12"},
        {"%t %d %h", "P 31 1"},
        {"'T'HH \"quoted: dd\" \\d", "T13 quoted: dd d"},
        {"yyyy-MM-ddTHH:mm:ss.FFFFFFFK", "2024-01-31T13:45:09.1234567"},
        {"g", "2024-01-31 13:45"},
        {"d", "2024-01-31"},
        {"D", "Wednesday, 31 January 2024"},
        {"f", "Wednesday, 31 January 2024 13:45"},
        {"F", "2024-01-31T13:45:09.1234567"},
        {"G", "2024-01-31 13:45:09.1234567"},
        {"M", "January 31"},
        {"o", "2024-01-31T13:45:09.1234567"},
        {"s", "2024-01-31T13:45:09"},
        {"t", "13:45"},
        {"T", "13:45:09.1234567"},
        {"Y", "2024 January"},
        {"", "2024-01-31 13:45:09.1234567"},
    };
    for (const auto& c : cases) EXPECT_EQ(Sample().ToString(c.format), c.text) << c.format;

    // On the 12-hour clock both hour 0 and hour 12 are written 12; only AM or PM tells them apart.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 30, 0).ToString("hh:mm tt"), "12:30 AM");
    EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 0).ToString("hh:mm tt"), "12:00 PM");
    // F drops trailing zeros, and when no digit is left the dot before it goes as well.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 9).ToString("HH:mm:ss.FFF"), "00:00:09");
    // 50 ms is 050 with f and 05 with F: the leading zero has to stay or it would read as half a
    // second.
    EXPECT_EQ(DateTime(2024, 1, 1).AddMilliseconds(50).ToString("ss.fff ss.FFF"), "00.050 00.05");
}

TEST_F(DateTimeTest, ZoneSpecifiersFollowKind) {
    DateTime utc = Sample(DateTimeKind::Utc);
    EXPECT_EQ(utc.ToString("o"), "2024-01-31T13:45:09.1234567Z");
    EXPECT_EQ(utc.ToString("u"), "2024-01-31 13:45:09Z");
    EXPECT_EQ(utc.ToString("r"), "Wed, 31 Jan 2024 13:45:09 GMT");
    EXPECT_EQ(utc.ToString("zzz"), "+00:00");
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc).ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFK"),
              "2024-01-01T00:00:00Z");

    DateTime local = Sample(DateTimeKind::Local);
    EXPECT_EQ(local.ToString("o"), "2024-01-31T13:45:09.1234567+01:00");
    EXPECT_EQ(local.ToString("K zzz zz z"), "+01:00 +01:00 +01 +1");
    EXPECT_EQ(local.ToString("u"), "2024-01-31 12:45:09Z");  // converted to UTC
    // Moved to UTC like "u", one hour back from 13:45, but written without a zone mark.
    EXPECT_EQ(local.ToString("U"), "2024-01-31T12:45:09.1234567");
    // The offset is looked up when formatting, so the same value now prints another zone. The sign
    // is written once, in front, although hours and minutes are both negative.
    clock_->SetLocalOffset(TimeSpan(-5, -30, 0));
    EXPECT_EQ(local.ToString("zzz"), "-05:30");
    // The % is needed because a lone "K" is no standard format; the next test uses it as a bad
    // one.
    EXPECT_EQ(Sample().ToString("%K"), "");  // unspecified: no zone at all
}

TEST_F(DateTimeTest, MalformedFormatIsLoggedAndGivesTheGeneralForm) {
    ScopedLogCapture log;
    // More than seven fraction digits, an unknown single letter (K and q), an open quote, and a
    // backslash or percent sign with nothing after it. Each gives the general form and one log
    // entry, so the caller still gets readable text.
    for (const char* bad : {"ffffffff", "K", "'open", "HH\\", "%", "q"}) {
        EXPECT_EQ(Sample().ToString(bad), "2024-01-31 13:45:09.1234567") << bad;
    }
    EXPECT_EQ(log->Entries().size(), 6u);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Invalid date-time format: \"ffffffff\""));
}

TEST_F(DateTimeTest, LenientParsing) {
    // With slashes and the year last, the month comes first: 1/2/24 is 2 January. Two-digit years
    // split between 24, read as 2024, and 30, read as 1930. An eighth fraction digit rounds the
    // seventh: .12345675 becomes 1,234,568 ticks.
    const struct {
        const char* text;
        DateTime value;
    } cases[] = {
        {"2024-03-05 14:07:09.1234567", DateTime(2024, 3, 5, 14, 7, 9).AddTicks(1'234'567)},
        {"2024-03-05", DateTime(2024, 3, 5)},
        {"2024-3-7 9:5:30.120", DateTime(2024, 3, 7, 9, 5, 30, 120)},
        {"01/01/0001", DateTime::MinValue()},
        {"01/31/2024 13:45:09", DateTime(2024, 1, 31, 13, 45, 9)},
        {"2024/01/31 13:45:09", DateTime(2024, 1, 31, 13, 45, 9)},
        {"  2024-01-31  ", DateTime(2024, 1, 31)},
        {"2024-01-31T13:45", DateTime(2024, 1, 31, 13, 45, 0)},
        {"1/2/24", DateTime(2024, 1, 2)},
        {"1/2/30", DateTime(1930, 1, 2)},
        {"01/31/2024 01:45 PM", DateTime(2024, 1, 31, 13, 45, 0)},
        {"01/31/2024 12:10 am", DateTime(2024, 1, 31, 0, 10, 0)},
        {"2024-01-01 00:00:00.12345675", DateTime(2024, 1, 1).AddTicks(1'234'568)},
        {"12:30 AM", DateTime(2024, 2, 1, 0, 30, 0)},  // today, by the clock
    };
    for (const auto& c : cases) {
        auto v = DateTime::TryParse(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(v->Ticks(), c.value.Ticks()) << c.text << " read " << v->ToString();
        // None of these texts names a zone, so none may be taken for UTC or local time.
        EXPECT_EQ(v->Kind(), DateTimeKind::Unspecified) << c.text;
    }
}

TEST_F(DateTimeTest, ParsedZonesSetTheKind) {
    auto utc = DateTime::TryParse("2024-01-31T13:45:00Z");
    ASSERT_TRUE(utc);
    EXPECT_EQ(*utc, DateTime(2024, 1, 31, 13, 45, 0));
    EXPECT_EQ(utc->Kind(), DateTimeKind::Utc);
    // An explicit offset is turned into local time (the clock says UTC+1).
    auto offset = DateTime::TryParse("2024-01-31T13:45:00.5+03:00");
    ASSERT_TRUE(offset);
    // 13:45 at +03:00 is 10:45 UTC, which is 11:45 at the clock's UTC+1.
    EXPECT_EQ(*offset, DateTime(2024, 1, 31, 11, 45, 0).AddMilliseconds(500));
    EXPECT_EQ(offset->Kind(), DateTimeKind::Local);
    // An offset without a colon: 13:45 plus 1:30 is 15:15 UTC, then one hour more for local time.
    EXPECT_EQ(DateTime::TryParse("2024-01-31 13:45:00 -0130"), DateTime(2024, 1, 31, 16, 15, 0));
    EXPECT_EQ(DateTime::TryParse("2024-01-31 13:45:00 GMT")->Kind(), DateTimeKind::Utc);
}

TEST_F(DateTimeTest, LenientParsingRefusesBadText) {
    // Each text breaks one rule, among them a day in the month's place, a dot without digits,
    // mixed separators and an offset that is too large. The 9999 entry is subtler: its eighth
    // digit would round up past the last representable tick.
    for (const char* bad : {"",
                            " ",
                            "abc",
                            "2024",
                            "2024-13-01",
                            "2024-02-30",
                            "2023-02-29",
                            "31/01/2024",
                            "2024-01-01 24:00:00",
                            "2024-01-01 12:60",
                            "2024-01-01 12:00:60",
                            "2024-01-01T",
                            "2024-01-01 12:00:00 junk",
                            "10000-01-01",
                            "2024-01-01 13:00 PM",
                            "2024-01-01 12:00:00.",
                            "9999-12-31 23:59:59.99999999",
                            "2024-01-01 12:00+15:00",
                            "2024-01/01",
                            "2024-01-01X12:00",
                            "0000-01-01",
                            "2024-001-01",
                            "-2024-01-01",
                            "2024-01-01 12",
                            "12"}) {
        EXPECT_FALSE(DateTime::TryParse(bad).has_value()) << bad;
    }
}

TEST_F(DateTimeTest, ExactParsing) {
    auto login = DateTime::TryParseExact("31-01-2024 13:45:09", "dd-MM-yyyy HH:mm:ss");
    EXPECT_EQ(login, DateTime(2024, 1, 31, 13, 45, 9));
    EXPECT_EQ(DateTime::TryParseExact("31/01/2024 01:45 PM", "dd/MM/yyyy hh:mm tt"),
              DateTime(2024, 1, 31, 13, 45, 0));
    // A single M or d takes one digit, where MM and dd insist on two, as the refusals below show.
    EXPECT_EQ(DateTime::TryParseExact("2024/1/5", "yyyy/M/d"), DateTime(2024, 1, 5));
    EXPECT_EQ(DateTime::TryParseExact("Wed, 31 Jan 2024 13:45:09 GMT", "r"),
              DateTime(2024, 1, 31, 13, 45, 9));
    // Names match whatever their case, but the weekday must fit the date: "Thu" for this same day
    // is refused below.
    EXPECT_EQ(DateTime::TryParseExact("wednesday 31 JANUARY 2024", "dddd dd MMMM yyyy"),
              DateTime(2024, 1, 31));
    // Without a date the clock's local day is used, 1 February, though it is still 31 January in
    // UTC.
    EXPECT_EQ(DateTime::TryParseExact("13:45", "HH:mm"), DateTime(2024, 2, 1, 13, 45, 0));

    const char* xml = "yyyy-MM-ddTHH:mm:ss.FFFFFFFK";
    auto midnight = DateTime::TryParseExact("2024-01-01T00:00:00Z", xml);
    ASSERT_TRUE(midnight);
    EXPECT_EQ(*midnight, DateTime(2024, 1, 1));
    EXPECT_EQ(midnight->Kind(), DateTimeKind::Utc);  // read back as UTC, not moved
    // The F digits and the K zone are optional when reading: this pattern takes a fraction or
    // none, and a zone or none.
    EXPECT_EQ(DateTime::TryParseExact("2024-01-01T00:00:00.5Z", xml),
              DateTime(2024, 1, 1).AddMilliseconds(500));
    EXPECT_EQ(DateTime::TryParseExact("2024-01-01T00:00:00", xml)->Kind(),
              DateTimeKind::Unspecified);

    // Exact means no slack: a one-digit day under dd, a trailing space, a missing time, a wrong
    // weekday or two digits under fff each fail. Calendar rules still hold, and an unusable format
    // gives an empty result too.
    for (auto [text, format] : std::initializer_list<std::pair<const char*, const char*>>{
             {"1-01-2024 13:45:09", "dd-MM-yyyy HH:mm:ss"},
             {"31-01-2024 13:45:09 ", "dd-MM-yyyy HH:mm:ss"},
             {"31-01-2024", "dd-MM-yyyy HH:mm:ss"},
             {"Thu, 31 Jan 2024 13:45:09 GMT", "r"},
             {"2024-01-31", "q"},
             {"2024-01-31 13:45:09.12", "yyyy-MM-dd HH:mm:ss.fff"},
             {"30-02-2024 00:00:00", "dd-MM-yyyy HH:mm:ss"},
             {"x", "'open"}}) {
        EXPECT_FALSE(DateTime::TryParseExact(text, format).has_value()) << text;
    }
}

// Checks that the offset is worked out for the instant asked about, not taken from today's. The
// process's zone is changed for this and put back before the checks.
TEST(SystemWallClockTest, OffsetFollowsTheZoneRulesOfThatInstant) {
    const char* saved = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer that getenv returned.
    std::string previous = saved ? saved : "";
    // A zone spelled out in full, so no zone database is needed: 5 hours behind UTC, with summer
    // time from the second Sunday in March to the first Sunday in November.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    // Makes the C library read TZ again; without it the old zone could stay in use.
    tzset();
    SystemWallClock clock;
    // Mid-January and mid-July lie far from both changeovers, so it can't matter whether the ticks
    // are read as UTC or local.
    int64_t winter = clock.LocalOffsetTicksAt(DateTime(2024, 1, 15).Ticks());
    int64_t summer = clock.LocalOffsetTicksAt(DateTime(2024, 7, 15).Ticks());
    // A variable that was not set is removed again, since an empty TZ is not the same as none.
    if (saved)
        setenv("TZ", previous.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    EXPECT_EQ(winter, -5 * TimeSpan::TicksPerHour);
    EXPECT_EQ(summer, -4 * TimeSpan::TicksPerHour);
    EXPECT_GE(DateTime::UtcNow().Year(), 2024);  // the default clock is the real one
}

}  // namespace
}  // namespace engine
