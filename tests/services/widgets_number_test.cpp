// The short form of big numbers on balance labels.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "data/smallvalues/Helper.h"

namespace {

struct Case {
    double number;
    int decimals;
    const char* text;
};

TEST(BigNumberAbbreviationTest, WritesEachRangeWithItsSuffix) {
    const Case cases[] = {
        {999, 2, "999.00"},
        {999.999, 2, "1000.00"},  // below 1000 before rounding: no suffix
        {0, 0, "0"},
        {-5000, 2, "-5000.00"},  // negatives are never shortened
        {-1e12, 0, "-1000000000000"},
        {1000, 2, "1.00K"},
        {1234, 2, "1.23K"},
        {1234, 0, "1K"},
        {999999, 2, "1000.00K"},  // the unit is chosen on the unrounded value
        {1e6, 2, "1.00M"},
        {1500000, 2, "1.50M"},
        {2.5e9, 2, "2.50B"},
        {1e12, 2, "1.00t"},
        {3e15, 2, "3.00q"},
        {4e18, 2, "4.00Q"},
        {5e21, 2, "5.00s"},
        {6e24, 2, "6.00S"},
        {7e27, 2, "7.00o"},
        {8e30, 2, "8.00n"},
        {1e33, 2, "1.00d"},
        {1e36, 2, "1000.00d"},  // no larger suffix
        {std::numeric_limits<double>::infinity(), 2, "Infinityd"},
        {std::nan(""), 2, "NaNd"},
        {1234.5, -3, "1K"},  // a negative digit count writes none
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Helper::BigNumberAbbreviation(c.number, c.decimals), c.text)
            << c.number << " with " << c.decimals << " decimals";
    }
}

TEST(BigNumberAbbreviationTest, BoundsAreStrictAtEveryPowerOfAThousand) {
    const Case cases[] = {
        {1e3, 2, "1.00K"},  {1e6, 2, "1.00M"},  {1e9, 2, "1.00B"},  {1e12, 2, "1.00t"},
        {1e15, 2, "1.00q"}, {1e18, 2, "1.00Q"}, {1e21, 2, "1.00s"}, {1e24, 2, "1.00S"},
        {1e27, 2, "1.00o"}, {1e30, 2, "1.00n"}, {1e33, 2, "1.00d"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Helper::BigNumberAbbreviation(c.number, c.decimals), c.text) << c.number;
        // Just below the bound stays in the unit beneath it.
        std::string below = Helper::BigNumberAbbreviation(std::nextafter(c.number, 0.0), 2);
        EXPECT_EQ(below.substr(0, 4), "1000") << below;
    }
}

}  // namespace
