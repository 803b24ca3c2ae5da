// The day's blocks and periods, and the authored time configuration.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/DateTime.h"
#include "engine/resources/Resources.h"
#include "framework/time/NTimeManager.h"
#include "framework/time/TimeConfiguration.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::Color;
using engine::DateTime;
using Quorlin::TimeManager::eDayPeriods;
using Quorlin::TimeManager::NTimeManager;
using Quorlin::TimeManager::TimeConfiguration;
using Quorlin::TimeManager::TimeManagementUI;

// Checks how a day is split into blocks owned by periods, and how that table is loaded. The first
// tests build a TimeConfiguration in code with Look() and DayOf() and ask it about single blocks,
// the arranged day and the current block. The later ones go through NTimeManager::Config(), which
// reads the asset under the Resources root. UseAsset() points that root at a temporary folder and
// must run before the first Config() call of a run.
TimeManagementUI Look(int blocks) {
    return {Color(0.2f, 0.3f, 0.4f, 1), Color(1, 0, 0, 1), blocks};
}

// The order of the list matters, since periods take their blocks in the order they were added. The
// result of Add() is dropped, so a period listed twice would keep its first entry.
TimeConfiguration DayOf(std::initializer_list<std::pair<eDayPeriods, int>> periods) {
    TimeConfiguration config;
    for (auto [period, blocks] : periods) config.colorByPeriod.Add(period, Look(blocks));
    return config;
}

TEST(TimeConfiguration, PeriodsOwnRunsOfBlocksInTableOrder) {
    // A negative count owns no blocks and does not shift the next period. Day has blocks 0 to 5,
    // and Night's ten follow directly as 6 to 15.
    TimeConfiguration config =
        DayOf({{eDayPeriods::Day, 6}, {eDayPeriods::Dusk, -3}, {eDayPeriods::Night, 10}});
    EXPECT_EQ(config.GetBlocksPerPeriod(eDayPeriods::Night), 10);
    EXPECT_EQ(config.GetBlocksPerPeriod(eDayPeriods::Dawn), 0);
    // A second entry for the same period is refused.
    EXPECT_FALSE(config.colorByPeriod.Add(eDayPeriods::Day, Look(1)));

    // Blocks 16 to 23 are part of the day but have no owner, while -1, 24 and 25 lie outside it.
    // All of them give none.
    const std::pair<int, eDayPeriods> blocks[] = {
        {-1, eDayPeriods::none}, {0, eDayPeriods::Day},    {5, eDayPeriods::Day},
        {6, eDayPeriods::Night}, {15, eDayPeriods::Night}, {16, eDayPeriods::none},
        {24, eDayPeriods::none}, {25, eDayPeriods::none},
    };
    for (auto [index, period] : blocks) {
        EXPECT_EQ(config.GetPeriobByBlockIndex(index), period) << "block " << index;
    }
}

TEST(TimeConfiguration, TheArrangedDayIsPaddedWithNeutralBlocks) {
    // The two periods fill 6 + 10 = 16 blocks, which leaves eight to pad up to 24.
    auto day = DayOf({{eDayPeriods::Day, 6}, {eDayPeriods::Night, 10}}).GetArrangedTimeDay();
    ASSERT_EQ(day.size(), 24u);
    EXPECT_EQ(day[0].ownerPeriod, eDayPeriods::Day);
    EXPECT_EQ(day[0].periodColor, Color(0.2f, 0.3f, 0.4f, 1));
    EXPECT_EQ(day[6].ownerPeriod, eDayPeriods::Night);
    EXPECT_EQ(day[15].ownerPeriod, eDayPeriods::Night);
    for (size_t i = 16; i < day.size(); ++i) {
        EXPECT_EQ(day[i], (TimeManagementUI{Color(1, 1, 1, 1), Color(0.5f, 0.5f, 0.5f, 1), 1,
                                            eDayPeriods::none}));
    }
}

TEST(TimeConfiguration, TheCurrentBlockCountsFromTheYear2000) {
    TimeConfiguration config;
    // Blocks of 60 minutes are counted from midnight on 1 January 2000: 330 minutes make block 5,
    // and 25 hours wrap round the 24 blocks to block 1.
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(2000, 1, 1, 5, 30, 0)), 5);
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(2000, 1, 2, 1, 0, 0)), 1);
    // An hour before the start is block -1. It does not wrap round to 23.
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(1999, 12, 31, 23, 0, 0)), -1);
    // A block length of zero can't be divided by, so the result is block 0.
    config.hourDurationInMinutes = 0;
    EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(2000, 1, 1, 5, 30, 0)), 0);
}

class TimeConfigAssetTest : public tofflins::test::AppFixture {
protected:
    void TearDown() override {
        // Drops the temporary root so that later tests don't look for assets in a folder that is
        // deleted with this fixture.
        engine::Resources::SetRoot({});
        AppFixture::TearDown();
    }
    // A null text leaves the folder in place without a file, which is the missing-asset case.
    void UseAsset(const char* json) {
        auto file = content_.path() / "TimeConfig" / "TimeConfig.json";
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the root is switched.
        if (json) std::ofstream(file) << json;
        engine::Resources::SetRoot(content_.path());
    }
    tofflins::test::TempDir content_;
};

TEST_F(TimeConfigAssetTest, TheAuthoredConfigurationCoversTheWholeDay) {
    // No UseAsset() here: this reads the configuration the app itself comes with.
    const TimeConfiguration& config = NTimeManager::Config();
    EXPECT_EQ(config.dayLenght(), 24);
    EXPECT_EQ(config.blockDuration(), 3600);
    EXPECT_EQ(config.GetPeriobByBlockIndex(0), eDayPeriods::Night);
    EXPECT_EQ(config.GetPeriobByBlockIndex(12), eDayPeriods::Day);
    for (const TimeManagementUI& block : config.GetArrangedTimeDay()) {
        EXPECT_NE(block.ownerPeriod, eDayPeriods::none);
    }
    EXPECT_EQ(TimeConfiguration::AssetDef(), "Assets/Resources/TimeConfig/TimeConfig.asset");
    EXPECT_FALSE(logs().ContainsSubstring("time configuration"));
}

TEST_F(TimeConfigAssetTest, AMissingOrUnreadableAssetGivesTheDefaultsOnce) {
    const char* unreadable =
        R"({"$type":"Quorlin.TimeManager.TimeConfiguration","dayDuration":"long"})";
    for (const char* asset : {static_cast<const char*>(nullptr), unreadable}) {
        // The restart makes Config() load again, so the second round meets the unreadable file and
        // not the defaults of the first.
        Restart();
        UseAsset(asset);
        EXPECT_EQ(NTimeManager::Config().dayLenght(), 24);
        EXPECT_EQ(NTimeManager::Config().colorByPeriod.size(), 0u);
        EXPECT_EQ(NTimeManager::Config().GetArrangedTimeDay().size(), 24u);
    }
    // Each round asks for the configuration three times, yet its problem is logged once.
    EXPECT_EQ(logs().Count("The time configuration \"TimeConfig/TimeConfig\" is missing"), 1u);
    EXPECT_EQ(logs().Count("The time configuration \"TimeConfig/TimeConfig\" can't be read"), 1u);
}

TEST_F(TimeConfigAssetTest, ThePeriodTableKeepsItsAuthoredOrder) {
    // Keys and values are paired by position: Dusk (3) gets one block, Dawn (1) two, and the
    // second Dusk is dropped. That gives Dusk in block 0, Dawn in 1 and 2, and nothing in 3. Had
    // the last entry replaced the first, Dusk's nine blocks would fill the whole day.
    UseAsset(R"({"$type":"Quorlin.TimeManager.TimeConfiguration","dayDuration":4,
        "colorByPeriod":{"m_keys":[3,1,3],"m_values":[
            {"blocksOnDay":1,"periodColor":{"r":0.5}},{"blocksOnDay":2},{"blocksOnDay":9}]}})");
    const TimeConfiguration& config = NTimeManager::Config();
    auto day = config.GetArrangedTimeDay();
    ASSERT_EQ(day.size(), 4u);
    EXPECT_EQ(day[0].ownerPeriod, eDayPeriods::Dusk);
    // Colour channels left out of the asset are 1, and a text colour left out is opaque black.
    EXPECT_EQ(day[0].periodColor, Color(0.5f, 1, 1, 1));
    EXPECT_EQ(day[0].textColor, Color(0, 0, 0, 1));
    EXPECT_EQ(day[1].ownerPeriod, eDayPeriods::Dawn);
    EXPECT_EQ(day[3].ownerPeriod, eDayPeriods::none);
    EXPECT_TRUE(logs().ContainsSubstring("the period Dusk is listed twice"));
}

}  // namespace
