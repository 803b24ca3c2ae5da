/*
 * Checks TimeSpan, a signed 64-bit count of ticks: its components and totals, factories,
 * arithmetic, text forms and parsing. Results that do not fit are clamped to MinValue or MaxValue,
 * and NaN becomes zero. Each such case writes one log entry, as does a bad format string, so the
 * tests open a ScopedLogCapture just before these calls and count the entries at the end. A call
 * added after the capture may therefore change the expected count.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/RandomStream.h"
#include "engine/core/TimeSpan.h"

namespace engine {
namespace {

TEST(TimeSpanTest, ComponentsTruncateWhileTotalsDoNot) {
    TimeSpan ninety = TimeSpan::FromSeconds(90);
    // 90 s is 1 min 30 s: a component is what remains after the larger units, while a total is the
    // whole span in one unit.
    EXPECT_EQ(ninety.Seconds(), 30);
    EXPECT_EQ(ninety.Minutes(), 1);
    EXPECT_DOUBLE_EQ(ninety.TotalSeconds(), 90);
    EXPECT_DOUBLE_EQ(ninety.TotalMinutes(), 1.5);

    TimeSpan back = -ninety;
    // Each component carries the sign of the span, so -90 s reads as -1 min and -30 s.
    EXPECT_EQ(back.Seconds(), -30);
    EXPECT_EQ(back.Minutes(), -1);
    EXPECT_DOUBLE_EQ(back.TotalSeconds(), -90);

    TimeSpan t(1, 2, 3, 4, 5);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 2);
    EXPECT_EQ(t.Minutes(), 3);
    EXPECT_EQ(t.Seconds(), 4);
    EXPECT_EQ(t.Milliseconds(), 5);
    // The day adds 24 hours to the 2, and 4 s with 5 ms is 4.005 s.
    EXPECT_DOUBLE_EQ(t.TotalHours(), 26.0 + 3.0 / 60 + 4.005 / 3600);

    // 47.9 h is 1 day and 23.9 h. Days are cut toward zero, so the negative span gives -1 and not
    // -2.
    TimeSpan almostTwoDays = TimeSpan::FromHours(47.9);
    EXPECT_EQ(almostTwoDays.Days(), 1);  // whole days, not rounded
    EXPECT_EQ(TimeSpan::FromHours(-47.9).Days(), -1);
}

TEST(TimeSpanTest, DoubleFactoriesRoundToWholeMilliseconds) {
    // 1000.4 ms rounds down to 1000, while exactly half a millisecond rounds away from zero, to 1
    // or -1.
    EXPECT_EQ(TimeSpan::FromSeconds(1.0004), TimeSpan::FromMilliseconds(1000));
    EXPECT_EQ(TimeSpan::FromSeconds(0.0005).Ticks(), TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.5).Ticks(), -TimeSpan::TicksPerMillisecond);
    EXPECT_DOUBLE_EQ(TimeSpan::FromDays(1.5).TotalHours(), 36);
    EXPECT_EQ(TimeSpan::FromMinutes(2.5), TimeSpan(0, 2, 30));
    // Ticks are taken as they are, without the rounding to milliseconds.
    EXPECT_EQ(TimeSpan::FromTicks(7).Ticks(), 7);

    ScopedLogCapture log;
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::MinValue());
    EXPECT_EQ(log->Entries().size(), 3u);
}

TEST(TimeSpanTest, ArithmeticClampsInsteadOfOverflowing) {
    TimeSpan a = TimeSpan::FromMinutes(3);
    EXPECT_EQ(a + a, TimeSpan::FromMinutes(6));
    EXPECT_EQ(a - TimeSpan::FromMinutes(5), TimeSpan::FromMinutes(-2));
    // 3 min times 2.5 is 7.5 min, or 450 s.
    EXPECT_EQ(a * 2.5, TimeSpan::FromSeconds(450));
    EXPECT_EQ(a / 4, TimeSpan::FromSeconds(45));
    // Dividing by another span gives a plain ratio, here 3 / 2, and not a span.
    EXPECT_DOUBLE_EQ(a / TimeSpan::FromMinutes(2), 1.5);
    EXPECT_EQ(TimeSpan::FromMinutes(-3).Duration(), a);
    EXPECT_TRUE(TimeSpan::FromSeconds(1) < TimeSpan::FromSeconds(2));

    ScopedLogCapture log;
    // The constructor with one argument takes ticks, so this goes past the end by the smallest
    // possible step.
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    // The magnitude of MinValue is one tick more than MaxValue, so it has no positive counterpart
    // and is clamped.
    EXPECT_EQ(TimeSpan::MinValue().Duration(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MaxValue() * 2.0, TimeSpan::MaxValue());
    // A positive span over zero is infinite and clamps to the maximum. Zero over zero is NaN and
    // gives zero, as in the factories.
    EXPECT_EQ(a / 0.0, TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::Zero() / 0.0, TimeSpan::Zero());
    // The constructor clamps too: the range ends near 10.7 million days, far below two thousand
    // million.
    EXPECT_EQ(TimeSpan(2'000'000'000, 0, 0, 0), TimeSpan::MaxValue());
    EXPECT_EQ(log->Entries().size(), 7u);
}

TEST(TimeSpanTest, ConstantForm) {
    // Days appear only when they are not zero, the fraction appears with all seven digits or not
    // at all, and a single minus stands in front of the whole text.
    const struct {
        TimeSpan value;
        const char* text;
    } cases[] = {
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan::FromHours(30), "1.06:00:00"},
        {TimeSpan::FromHours(24), "1.00:00:00"},
        {TimeSpan::FromHours(-18), "-18:00:00"},
        {TimeSpan::FromHours(6), "06:00:00"},
        {TimeSpan::FromSeconds(1.5), "00:00:01.5000000"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan(-1), "-00:00:00.0000001"},
        {TimeSpan(1, 2, 3, 4, 5), "1.02:03:04.0050000"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.text);
        EXPECT_EQ(c.value.ToString("c"), c.text);
        // For the MinValue row the parser must accept a magnitude one tick above MaxValue when a
        // minus precedes it.
        EXPECT_EQ(TimeSpan::TryParse(c.text), c.value) << c.text;
    }
    // The "g" form leaves the first field unpadded and drops trailing zeros of the fraction; "G"
    // writes the days and seven digits even when they are zero.
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5).ToString("g"), "1:2:03:04.005");
    EXPECT_EQ(TimeSpan(2, 3, 0).ToString("g"), "2:03:00");
    EXPECT_EQ(TimeSpan(2, 3, 0).ToString("G"), "0:02:03:00.0000000");
}

TEST(TimeSpanTest, CustomForms) {
    TimeSpan t = TimeSpan(0, 1, 2, 3, 500);
    EXPECT_EQ(t.ToString("hh\\:mm\\:ss"), "01:02:03");
    EXPECT_EQ(t.ToString("hh':'mm"), "01:02");
    // The percent sign makes a single letter count as a custom form.
    EXPECT_EQ(t.ToString("%h"), "1");
    EXPECT_EQ(t.ToString("ss\\.fff"), "03.500");
    EXPECT_EQ(t.ToString("ss\\.FFF"), "03.5");
    // FFF drops trailing zeros, here all three, but the escaped point is literal text and stays.
    EXPECT_EQ(TimeSpan::FromSeconds(3).ToString("ss\\.FFF"), "03.");
    EXPECT_EQ(TimeSpan::FromHours(50).ToString("d\\.hh"), "2.02");
    EXPECT_EQ(TimeSpan::FromHours(50).ToString("ddd' days'"), "002 days");
    EXPECT_EQ((-t).ToString("hh\\:mm"), "01:02");   // custom forms carry no sign
    EXPECT_EQ(t.ToString("hh:mm:ss"), "01:02:03");  // unescaped punctuation is kept

    // Each bad format falls back to the constant form and logs once: three h, an unknown letter, a
    // backslash with nothing after it, and eight f where a tick gives only seven digits.
    ScopedLogCapture log;
    EXPECT_EQ(t.ToString("hhh"), "01:02:03.5000000");
    EXPECT_EQ(t.ToString("x"), "01:02:03.5000000");
    EXPECT_EQ(t.ToString("hh\\"), "01:02:03.5000000");
    EXPECT_EQ(t.ToString("ffffffff"), "01:02:03.5000000");
    EXPECT_EQ(log->Entries().size(), 4u);
}

TEST(TimeSpanTest, Parsing) {
    // A lone number means days and two fields mean hours and minutes. The minus covers the whole
    // text, so "-1.12:00" is -(24 + 12) = -36 h.
    const struct {
        const char* text;
        TimeSpan value;
    } good[] = {
        {"00:00:30", TimeSpan::FromSeconds(30)},
        {"1:2", TimeSpan(1, 2, 0)},
        {"5", TimeSpan::FromDays(5)},
        {"-5", TimeSpan::FromDays(-5)},
        {" 12:00:00 ", TimeSpan(12, 0, 0)},
        {"01:02:03.5", TimeSpan(0, 1, 2, 3, 500)},
        {"01:02:03.1234567", TimeSpan(0, 1, 2, 3, 0) + TimeSpan(1'234'567)},
        {"1:02:03:04", TimeSpan(1, 2, 3, 4)},
        {"-1.12:00", TimeSpan::FromHours(-36)},
    };
    for (const auto& c : good) EXPECT_EQ(TimeSpan::TryParse(c.text), c.value) << c.text;
    // Fields do not carry over, so 24 hours or 60 minutes is refused. "10675199.02:48:05.4775808"
    // is one tick past MaxValue and would only be valid with a minus.
    for (const char* bad : {"", " ", "-", "abc", "24:00:00", "00:60:00", "00:00:60", "1.2.3",
                            "01:02:03.12345678", "99999999.00:00:00", "10675199.02:48:05.4775808",
                            "1:", "1:2:3:4:5", "1:2 x", "+1:00", "01:02:03."}) {
        EXPECT_FALSE(TimeSpan::TryParse(bad).has_value()) << bad;
    }

    // Raw 64-bit values taken as ticks cover both signs and nearly always have a seven-digit
    // fraction, so each tick must survive the trip through text.
    RandomStream random(11);
    for (int i = 0; i < 1000; ++i) {
        TimeSpan t(static_cast<int64_t>(random.NextUInt64()));
        EXPECT_EQ(TimeSpan::TryParse(t.ToString()), t) << t.ToString();
    }
}

}  // namespace
}  // namespace engine
