/*
 * Pins down how NumberText turns numbers and bools into text and back. Most tests walk a table of
 * values with their exact expected text, and several run the named formatter and the matching
 * Format string side by side so the two cannot drift apart. Two tests instead feed seeded random
 * values through formatting and parsing. Formats a type cannot take are checked through the
 * captured log, and refused input through empty optionals.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/RandomStream.h"

namespace engine {
namespace {

struct DoubleCase {
    double value;
    const char* text;
};

TEST(NumberTextTest, DoubleGeneralFormKeepsFifteenDigits) {
    // Values are rounded to 15 significant digits and trailing zeros dropped, which turns 0.1 +
    // 0.2 into 0.3. The exponent after rounding picks the notation: -4 to 14 stays plain, so
    // 0.0001 and 1e14 are written out while 1e-5 and 1e15 are not. Exponents have at least two
    // digits, and negative zero loses its sign.
    const DoubleCase cases[] = {
        {2.5, "2.5"},
        {100, "100"},
        {0.1 + 0.2, "0.3"},
        {1e15, "1E+15"},
        {1.5e-5, "1.5E-05"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {123456789012345.0, "123456789012345"},
        {1e14, "100000000000000"},
        {999999999999999.9, "1E+15"},  // rounding to 15 digits moves the exponent
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {-2.5, "-2.5"},
        {-0.0, "0"},
        {0, "0"},
        {1e100, "1E+100"},
        {DBL_MAX, "1.79769313486232E+308"},
        {5e-324, "4.94065645841247E-324"},
        {std::nan(""), "NaN"},
        {HUGE_VAL, "Infinity"},
        {-HUGE_VAL, "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::FormatDouble(c.value), c.text) << c.text;
        EXPECT_EQ(NumberText::Format(c.value, "G"), c.text) << c.text;
    }
}

TEST(NumberTextTest, FloatGeneralFormKeepsSevenDigits) {
    // The same rules with seven digits: 9999999 just fits, while 16777216 has eight and becomes
    // 1.677722E+07.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {16777216.0f, "1.677722E+07"},
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {1.1f, "1.1"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {12345678.0f, "1.234568E+07"},
        {3.14159274f, "3.141593"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
        {FLT_MAX, "3.402823E+38"},
        {-0.0f, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::FormatFloat(c.value), c.text) << c.text;
        // Format has to keep float apart from double. Widened to double, 0.1f would print as
        // 0.100000001490116.
        EXPECT_EQ(NumberText::Format(c.value, "G"), c.text) << c.text;
    }
}

TEST(NumberTextTest, RoundTripFormIsShortestAndReadsBack) {
    // The text is the shortest that identifies the value: 0.1 needs one digit, 0.1 + 0.2 needs 17.
    // Needing many digits also keeps a number plain, so 16777216.0f is written out while the
    // smaller 1e7f, with one digit, takes an exponent. Unlike the general form, negative zero
    // keeps its sign, or its bits would not survive.
    EXPECT_EQ(NumberText::FormatRoundTrip(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(NumberText::FormatRoundTrip(0.1), "0.1");
    EXPECT_EQ(NumberText::FormatRoundTrip(1e15), "1E+15");
    EXPECT_EQ(NumberText::FormatRoundTrip(1e23), "1E+23");
    EXPECT_EQ(NumberText::FormatRoundTrip(1234567890123456.8), "1234567890123456.8");
    EXPECT_EQ(NumberText::FormatRoundTrip(-0.0), "-0");
    EXPECT_EQ(NumberText::FormatRoundTrip(16777216.0f), "16777216");
    EXPECT_EQ(NumberText::FormatRoundTrip(0.1f), "0.1");
    EXPECT_EQ(NumberText::FormatRoundTrip(1e7f), "1E+07");
    EXPECT_EQ(NumberText::FormatRoundTrip(FLT_MAX), "3.4028235E+38");
    EXPECT_EQ(NumberText::Format(0.1 + 0.2, "R"), "0.30000000000000004");

    // Any bit pattern survives the trip, for both widths.
    RandomStream random(42);
    // The fixed seed lets a failing value be reproduced.
    for (int i = 0; i < 2000; ++i) {
        uint64_t bits = random.NextUInt64();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        // NaN has many bit patterns but one text, so it could not pass the bitwise check. The
        // continue skips the float half of this pass too.
        if (!std::isfinite(d)) continue;
        auto back = NumberText::ParseDouble(NumberText::FormatRoundTrip(d));
        ASSERT_TRUE(back.has_value()) << NumberText::FormatRoundTrip(d);
        // Compares bits because == would treat -0.0 and 0.0 as equal and hide a lost sign.
        EXPECT_EQ(std::memcmp(&*back, &d, sizeof d), 0) << NumberText::FormatRoundTrip(d);

        // Reuses the low 32 bits of the same draw as a float pattern.
        auto fbits = static_cast<uint32_t>(bits);
        float f;
        std::memcpy(&f, &fbits, sizeof f);
        if (!std::isfinite(f)) continue;
        auto fback = NumberText::ParseFloat(NumberText::FormatRoundTrip(f));
        ASSERT_TRUE(fback.has_value());
        EXPECT_EQ(std::memcmp(&*fback, &f, sizeof f), 0) << NumberText::FormatRoundTrip(f);
    }
}

TEST(NumberTextTest, GeneralTextReadsBackToFifteenDigits) {
    RandomStream random(7);
    for (int i = 0; i < 2000; ++i) {
        // Centring the draw on zero gives both signs, and the power of ten spreads the magnitudes
        // from tiny to huge.
        double d = (random.NextDouble() - 0.5) * std::pow(10.0, random.Range(-30, 30));
        std::string text = NumberText::FormatDouble(d);
        auto back = NumberText::ParseDouble(text);
        ASSERT_TRUE(back.has_value()) << text;
        // Compares text, not values: 15 digits cannot hold every double, but a decimal of 15
        // digits survives a trip through one. The rounding error is at most 5e-15 of the value,
        // within the 1e-14 allowed below.
        EXPECT_EQ(NumberText::FormatDouble(*back), text);
        EXPECT_NEAR(*back, d, std::fabs(d) * 1e-14) << text;
    }
}

TEST(NumberTextTest, FixedRoundsTheDecimalFormHalfAwayFromZero) {
    // Rounding works on the 15-digit decimal, not the binary value: 1.005 is stored slightly low,
    // reads as 1.00500000000000 and so gives 1.01. Places past those digits are filled with zeros,
    // as 0.1 to 20 places shows. A carry may add a digit (999.995 to 1000.00), and a result with
    // only zeros drops its minus sign.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {2.675, 2, "2.68"},  // binary 2.67499999... but 2.675 in fifteen digits
        {1.005, 2, "1.01"},
        {0.125, 2, "0.13"},
        {0.375, 2, "0.38"},
        {999.995, 2, "1000.00"},
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {-0.001, 2, "0.00"},
        {-0.0, 2, "0.00"},
        {123.456, 0, "123"},
        {1e20, 2, "100000000000000000000.00"},
        {0.1, 20, "0.10000000000000000000"},
        {1234.5678, 2, "1234.57"},
        {std::nan(""), 2, "NaN"},
        {-HUGE_VAL, 2, "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::FormatFixed(c.value, c.decimals), c.text) << c.text;
        EXPECT_EQ(NumberText::Format(c.value, "F" + std::to_string(c.decimals)), c.text);
    }
    // Floats go through seven digits first: 2.675f is stored as about 2.67499995, becomes 2.675000
    // and rounds up to 2.68.
    EXPECT_EQ(NumberText::FormatFixed(0.1f, 2), "0.10");
    EXPECT_EQ(NumberText::FormatFixed(2.675f, 2), "2.68");
    EXPECT_EQ(NumberText::Format(1.0, "F"), "1.00");
}

TEST(NumberTextTest, NumberFormatGroupsThousands) {
    EXPECT_EQ(NumberText::FormatNumber(1234567.891, 2), "1,234,567.89");
    EXPECT_EQ(NumberText::FormatNumber(-1234.5, 0), "-1,235");
    // Rounding comes before grouping: 999.5 becomes 1000 and only then needs a separator.
    EXPECT_EQ(NumberText::FormatNumber(999.5, 0), "1,000");
    EXPECT_EQ(NumberText::FormatNumber(0, 2), "0.00");
    EXPECT_EQ(NumberText::FormatNumber(123, 0), "123");
    EXPECT_EQ(NumberText::Format(1234.5678, "N0"), "1,235");
    EXPECT_EQ(NumberText::Format(1234.5678, "N"), "1,234.57");
}

TEST(NumberTextTest, StandardFormatsDispatch) {
    EXPECT_EQ(NumberText::Format(int64_t{7}, "D3"), "007");
    // The count after D is a minimum number of digits and leaves out the sign, so -7 has four
    // characters.
    EXPECT_EQ(NumberText::Format(-7, "D3"), "-007");
    EXPECT_EQ(NumberText::Format(12345, "D"), "12345");
    EXPECT_EQ(NumberText::Format(12345, "G2"), "1.2E+04");
    // The magnitude of INT64_MIN does not fit in int64_t, so negating it before formatting would
    // overflow.
    EXPECT_EQ(NumberText::Format(INT64_MIN, "G"), "-9223372036854775808");
    EXPECT_EQ(NumberText::Format(255, "X"), "FF");
    EXPECT_EQ(NumberText::Format(255, "x4"), "00ff");
    // Negative hex is two's complement at the width of the argument's type: 8 digits for int, 16
    // for int64_t. The letter's case sets the case of the digits.
    EXPECT_EQ(NumberText::Format(-1, "x"), "ffffffff");
    EXPECT_EQ(NumberText::Format(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(NumberText::Format(1234, "N0"), "1,234");
    // E writes at least three exponent digits where G writes two, and six decimals when no count
    // is given.
    EXPECT_EQ(NumberText::Format(1234.5, "E2"), "1.23E+003");
    EXPECT_EQ(NumberText::Format(0.0, "E"), "0.000000E+000");
    EXPECT_EQ(NumberText::Format(-1.5e-10, "e3"), "-1.500e-010");
    EXPECT_EQ(NumberText::Format(0.5, "P0"), "50 %");
    // P multiplies by 100 and defaults to two decimals: 0.12345 becomes 12.345, then 12.35.
    EXPECT_EQ(NumberText::Format(0.12345, "P"), "12.35 %");
    EXPECT_EQ(NumberText::Format(2.5, "G15"), "2.5");
    EXPECT_EQ(NumberText::Format(1.0 / 3, "G3"), "0.333");
    EXPECT_EQ(NumberText::Format(1.0 / 3, "G17"), "0.33333333333333331");
    EXPECT_EQ(NumberText::Format(2.5, ""), "2.5");
}

TEST(NumberTextTest, FormatTheTypeCannotTakeIsLoggedAndFallsBack) {
    // Each of the three calls falls back to the general text. D and X are refused for reals and R
    // for integers, giving three entries.
    ScopedLogCapture log;
    EXPECT_EQ(NumberText::Format(2.5, "D"), "2.5");
    EXPECT_EQ(NumberText::Format(2.5f, "X2"), "2.5");
    EXPECT_EQ(NumberText::Format(12, "R"), "12");
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Invalid number format: \"D\""));
    EXPECT_EQ(log->Entries().size(), 3u);
}

TEST(NumberTextTest, CustomPatterns) {
    // A 0 forces a digit and a # shows one only if significant, so 0.5 under "#.##" is ".5" and
    // zero under "#" is empty. A comma between digit places groups thousands; trailing commas each
    // divide by 1000, taking 1234567 under "0,," to 1. Sections split by semicolons serve
    // positive, negative and zero values, and the negative one supplies its own sign. The choice
    // allows for rounding: -0.001 under "0.0;(0.0);zero" shows no digits and takes the third.
    // Quotes and backslashes make characters literal.
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {2.5, "0", "3"},
        {2.4, "0", "2"},
        {1.5, "0.00", "1.50"},
        {1.0, "0.##", "1"},
        {1.234, "0.##", "1.23"},
        {1.235, "0.##", "1.24"},
        {59.95, "0.0", "60.0"},
        {1234567.0, "#,0", "1,234,567"},
        {1234.0, "#,##0.00", "1,234.00"},
        {0.5, "#,##0.00", "0.50"},
        {5, "00", "05"},
        {123, "00", "123"},
        {0.5, "#.##", ".5"},
        {1.5, ".00", "1.50"},
        {0.0, "#", ""},
        {0.0, "0", "0"},
        {-1.5, "0.0", "-1.5"},
        {-0.04, "0.0", "0.0"},
        {0.256, "0%", "26%"},
        {1234567.0, "0,,", "1"},
        {1234.0, "00-00", "12-34"},
        {-5.0, "0;(0)", "(5)"},
        {5.0, "0;(0)", "5"},
        {0.0, "0;(0);zero", "zero"},
        {-0.001, "0.0;(0.0);zero", "zero"},
        {5.0, "0' pts'", "5 pts"},
        {5.0, "\\#0", "#5"},
        {5.0, "\"#\"0", "#5"},
        {std::nan(""), "0.00", "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::Format(c.value, c.pattern), c.text) << c.pattern;
    }
    EXPECT_EQ(NumberText::Format(7, "00"), "07");
    // A double cannot hold these 19 digits exactly, so integers must not pass through one on the
    // way to a custom pattern.
    EXPECT_EQ(NumberText::Format(INT64_MAX, "#,0"), "9,223,372,036,854,775,807");
    EXPECT_EQ(NumberText::Format(75.9f, "0"), "76");
}

TEST(NumberTextTest, RoundingHelpersMatchTheRuntime) {
    EXPECT_EQ(NumberText::RoundHalfEven(2.5), 2.0);
    EXPECT_EQ(NumberText::RoundHalfEven(3.5), 4.0);
    EXPECT_EQ(NumberText::RoundHalfEven(-2.5), -2.0);
    // 0.125 and 0.375 are exact in binary, so these are true ties: 12.5 goes to the even 12, and
    // 37.5 to the even 38.
    EXPECT_EQ(NumberText::RoundHalfEven(0.125, 2), 0.12);
    EXPECT_EQ(NumberText::RoundHalfEven(0.375, 2), 0.38);
    EXPECT_EQ(NumberText::RoundHalfEven(59.96, 1), 60.0);
    EXPECT_EQ(NumberText::RoundAwayFromZero(2.5), 3.0);
    EXPECT_EQ(NumberText::RoundAwayFromZero(-2.5), -3.0);
    EXPECT_EQ(NumberText::RoundAwayFromZero(0.125, 2), 0.13);
    // NaN passes through rounding unchanged in kind.
    EXPECT_TRUE(std::isnan(NumberText::RoundHalfEven(std::nan(""), 1)));
}

TEST(NumberTextTest, IntegerParsing) {
    EXPECT_EQ(NumberText::ParseInt32(" 42 "), 42);
    EXPECT_EQ(NumberText::ParseInt32("-12"), -12);
    EXPECT_EQ(NumberText::ParseInt32("+7"), 7);
    EXPECT_EQ(NumberText::ParseInt32("\t5\n"), 5);
    // Leading zeros do not mean octal, and the list below refuses the 0x prefix.
    EXPECT_EQ(NumberText::ParseInt32("007"), 7);
    EXPECT_EQ(NumberText::ParseInt32("2147483647"), INT32_MAX);
    EXPECT_EQ(NumberText::ParseInt32("-2147483648"), INT32_MIN);
    EXPECT_EQ(NumberText::ParseInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(NumberText::ParseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(NumberText::ParseUInt64("18446744073709551615"), UINT64_MAX);
    // A minus sign is accepted for an unsigned type as long as the value is zero; "-1" is refused
    // further down.
    EXPECT_EQ(NumberText::ParseUInt64("-0"), 0u);
    // Thousands commas, inner blanks and fractions are all refused. Values one past either limit
    // give an empty optional instead of wrapping or clamping.
    for (const char* bad : {"", "  ", "-", "+", "1,000", "12a", "1 2", "0x10", "1.0", "- 1",
                            "2147483648", "-2147483649", "99999999999999999999"}) {
        EXPECT_FALSE(NumberText::ParseInt32(bad).has_value()) << bad;
    }
    EXPECT_FALSE(NumberText::ParseInt64("9223372036854775808").has_value());
    EXPECT_FALSE(NumberText::ParseInt64("-9223372036854775809").has_value());
    EXPECT_FALSE(NumberText::ParseUInt64("18446744073709551616").has_value());
    EXPECT_FALSE(NumberText::ParseUInt64("-1").has_value());
}

TEST(NumberTextTest, RealParsing) {
    // Commas in the whole part are skipped without checking group sizes, so "1,5" is 15. Unlike
    // integers, finite text beyond the range clamps to the largest double, and text too small
    // becomes 0. The clamp matters for reading back: the 15-digit text of DBL_MAX is rounded up
    // and lies slightly above it.
    const struct {
        const char* text;
        double value;
    } good[] = {
        {"2.5", 2.5},
        {" -1.5e3 ", -1500},
        {"1,234.5", 1234.5},
        {"1,234,567.25", 1234567.25},
        {"1,5", 15},
        {".5", 0.5},
        {"5.", 5},
        {"+3", 3},
        {"1E+15", 1e15},
        {"1.5E-05", 1.5e-5},
        {"0.3", 0.3},
        {"-0", -0.0},
        {"1e400", DBL_MAX},
        {"-1e400", -DBL_MAX},
        {"1e-400", 0},
        {"1.79769313486232E+308", DBL_MAX},  // the G15 text of the largest double
        {"4.94065645841247E-324", 5e-324},
        {"Infinity", HUGE_VAL},
        {"-Infinity", -HUGE_VAL},
        {" infinity ", HUGE_VAL},
    };
    for (const auto& c : good) {
        auto v = NumberText::ParseDouble(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(*v, c.value) << c.text;
    }
    // NaN is unequal even to itself, so it cannot sit in the table above.
    EXPECT_TRUE(std::isnan(*NumberText::ParseDouble("NaN")));
    // A comma may not come first or follow the decimal point, and an exponent needs digits.
    for (const char* bad : {"", " ", ".", "-", "1e", "1e+", "1.2.3", "abc", ",5", "0x1A", "1.5e3.5",
                            "3 4", "1,234.5,6", "--1", "5%", "Inf"}) {
        EXPECT_FALSE(NumberText::ParseDouble(bad).has_value()) << bad;
    }
    EXPECT_EQ(NumberText::ParseFloat("0.1"), 0.1f);
    // The seven-digit text of 16777216 reads back as 16777220: the general form does not preserve
    // every float.
    EXPECT_EQ(NumberText::ParseFloat("1.677722E+07"), 16777220.0f);
    // 1e39 fits a double, so the clamp has to use float's own limit.
    EXPECT_EQ(NumberText::ParseFloat("1e39"), FLT_MAX);
    EXPECT_FALSE(NumberText::ParseFloat("1..0").has_value());
}

TEST(NumberTextTest, Bools) {
    EXPECT_EQ(NumberText::FormatBool(true), "True");
    EXPECT_EQ(NumberText::FormatBool(false), "False");
    // Case and surrounding blanks are ignored, but blanks inside the word are not.
    for (const char* t : {"true", "True", "TRUE", " true ", "\ttRuE\n"}) {
        EXPECT_EQ(NumberText::ParseBool(t), true) << t;
    }
    // The optional must hold false here; a refusal is an empty optional, which would not compare
    // equal.
    EXPECT_EQ(NumberText::ParseBool(" False"), false);
    for (const char* bad : {"", "yes", "1", "tru", "true1", "t rue"}) {
        EXPECT_FALSE(NumberText::ParseBool(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace engine
