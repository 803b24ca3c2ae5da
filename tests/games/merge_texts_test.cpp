// The merge board's small rules that every part leans on: the level read from
// a cat's name, the coins popup's text, and 32-bit amounts that saturate.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "games/merge/MergeBoard.h"
#include "games/merge/MergeUIManager.h"
#include "games/merge/RewardedAdsManager.h"

namespace {

TEST(MergeRules, TheLevelIsTheFirstRunOfDigitsInTheName) {
    struct Case {
        const char* name;
        int level;
    } cases[] = {
        {"Pet_0", 0}, {"Pet_49", 49}, {"Pet_12(Clone)", 12},   {"Pet_3_7", 3},
        {"Pet_", -1}, {"", -1},       {"Pet_99999999999", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(merge::FirstNumberIn(c.name), c.level) << c.name;
}

TEST(MergeRules, TheCoinsPopupShowsWholeAmountsUpToAThousandAndTwoDecimalsAbove) {
    struct Case {
        double amount;
        const char* text;
    } cases[] = {
        {50, "+50"}, {1000, "+1K"}, {2500, "+2.50K"}, {0, "0"}, {-5, "-5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MergeUIManager::TextoMonedas(c.amount), c.text) << c.amount;
}

TEST(MergeRules, AmountsPassedAs32BitsSaturate) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(RewardedAdsManager::Saturar32(48.0 * (1 << 26)), kMax);  // 4 hours away at level 26
    EXPECT_EQ(RewardedAdsManager::Saturar32(1e300), kMax);
    EXPECT_EQ(RewardedAdsManager::Saturar32(-1e300), kMin);
    EXPECT_EQ(RewardedAdsManager::Saturar32(36.8), 36);
    EXPECT_EQ(RewardedAdsManager::Saturar32(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
