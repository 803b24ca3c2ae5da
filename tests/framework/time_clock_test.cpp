// Game time: the clock's day numbers, and the QA snapshot and offset shifts.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/time/MorrinTime.h"
#include "framework/time/NTimeManager.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::DateTime;
using engine::PlayerPrefs;
using engine::TimeSpan;
using Quorlin::TimeManager::MorrinTime;
using Quorlin::TimeManager::NTimeManager;

// Checks the day numbers of MorrinTime and the shifts NTimeManager lays over the clock. The wall
// clock is set to noon on 5 March 2024 before each test, and the expected times are worked out
// from there. A restored snapshot is a pair of PlayerPrefs texts, the game time to resume from and
// the clock time of the restore, and game time is the first plus what has passed since the second.
// An offset is added on top of either.
class GameTimeTest : public tofflins::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        wall().Set(DateTime(2024, 3, 5, 12, 0, 0, engine::DateTimeKind::Local));
    }
    static DateTime Local(int y, int mo, int d, int h = 0, int mi = 0) {
        return DateTime(y, mo, d, h, mi, 0);
    }
    // A snapshot of 2023-01-01 08:00 restored now.
    static void RestoreSnapshot() {
        PlayerPrefs::SetString("SnapShotDateTime", "2023-01-01 08:00:00.0000000");
        PlayerPrefs::SetString("SnapShotRealTime", MorrinTime::Now().ToString());
    }
};

TEST_F(GameTimeTest, DayNumbersFloorTheDateAndTheGameDayStartsAtEight) {
    // The 5th is day number 45356. At 23:58 the full number is about 45356.9986, and a float has
    // steps of 1/256 there, so it would round up to 45357.
    const int march5 = static_cast<int>(DateTime(2024, 3, 5).ToOADate());
    // Two minutes before midnight: a single-precision day number would already read the 6th.
    wall().Set(Local(2024, 3, 5, 23, 58));
    EXPECT_EQ(MorrinTime::Today(), march5);
    EXPECT_EQ(MorrinTime::Day(), march5);
    // One minute before eight still belongs to the game day before, so Day() gives 45355 although
    // the date is already the 5th.
    wall().Set(Local(2024, 3, 5, 7, 59));
    EXPECT_EQ(MorrinTime::Day(), march5 - 1);
    wall().Set(Local(2024, 3, 5, 8, 0));
    EXPECT_EQ(MorrinTime::Day(), march5);
}

TEST_F(GameTimeTest, WithNothingRestoredGameTimeIsTheClock) {
    EXPECT_EQ(NTimeManager::CurrentTime(), MorrinTime::Now());
    EXPECT_EQ(NTimeManager::CurrentTime(), Local(2024, 3, 5, 12, 0));
    EXPECT_EQ(NTimeManager::Today(), Local(2024, 3, 5));
    // With no snapshot stored, the snapshot time is the smallest date.
    EXPECT_EQ(NTimeManager::SnapShotTime(), DateTime::MinValue());
}

TEST_F(GameTimeTest, ARestoredSnapshotAdvancesWithTheClock) {
    RestoreSnapshot();
    EXPECT_EQ(NTimeManager::CurrentTime(), Local(2023, 1, 1, 8, 0));
    // 08:00 plus 16.5 hours passes midnight, so together with the full day the date moves on by
    // two, from the 1st to the 3rd.
    AdvanceDate(TimeSpan(1, 16, 30, 0));  // a day and 16.5 hours later
    EXPECT_EQ(NTimeManager::CurrentTime(), Local(2023, 1, 3, 0, 30));
    EXPECT_EQ(NTimeManager::Today(), Local(2023, 1, 3));
}

TEST_F(GameTimeTest, TheOffsetShiftsTheClockAndItsWholeDaysShiftTheDate) {
    struct Case {
        TimeSpan offset;
        DateTime time;
        DateTime date;
    };
    // The time takes the whole offset, the date only its full days, cut towards zero. 23 hours
    // have no full day, so the time reads the 6th at 11:00 while the date stays the 5th. -36 hours
    // hold one full day back, which gives the 4th.
    const Case cases[] = {
        {TimeSpan(2, 0, 0), Local(2024, 3, 5, 14, 0), Local(2024, 3, 5)},
        {TimeSpan(23, 0, 0), Local(2024, 3, 6, 11, 0), Local(2024, 3, 5)},
        {TimeSpan(-36, 0, 0), Local(2024, 3, 4, 0, 0), Local(2024, 3, 4)},
        {TimeSpan(3, 0, 0, 0), Local(2024, 3, 8, 12, 0), Local(2024, 3, 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset.ToString());
        // Each call replaces the offset instead of adding to it, so the cases don't build on each
        // other.
        NTimeManager::OverwriteCurrentTime(c.offset);
        EXPECT_EQ(NTimeManager::OverwrittenTime(), c.offset);
        EXPECT_EQ(NTimeManager::CurrentTime(), c.time);
        EXPECT_EQ(NTimeManager::Today(), c.date);
    }
}

TEST_F(GameTimeTest, SnapshotAndOffsetTogetherHoldGameTimeStill) {
    RestoreSnapshot();
    NTimeManager::OverwriteCurrentTime(TimeSpan(-36, 0, 0));
    AdvanceDate(TimeSpan(5, 0, 0));
    // 08:00 on 1 January less 36 hours is 20:00 on 30 December, and the five hours that passed are
    // not counted. The date goes back one full day from 1 January, so it reads the 31st, a day
    // after the time's own date.
    EXPECT_EQ(NTimeManager::CurrentTime(), Local(2022, 12, 30, 20, 0));
    EXPECT_EQ(NTimeManager::Today(), Local(2022, 12, 31));
}

TEST_F(GameTimeTest, AnUnreadableSnapshotIsIgnoredAndReportedOnce) {
    PlayerPrefs::SetString("SnapShotDateTime", "yesterday-ish");
    // Each read meets the bad text again and falls back to the clock, but the log gets one line
    // for all three.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(NTimeManager::CurrentTime(), MorrinTime::Now());
    EXPECT_EQ(
        logs().Count(
            "\"SnapShotDateTime\" holds \"yesterday-ish\", which is not a date; it is ignored"),
        1u);

    // A missing or unreadable restore time counts as now: no time has passed.
    PlayerPrefs::SetString("SnapShotDateTime", "2023-01-01 08:00:00.0000000");
    EXPECT_EQ(NTimeManager::CurrentTime(), Local(2023, 1, 1, 8, 0));
    PlayerPrefs::SetString("SnapShotRealTime", "not a time");
    EXPECT_EQ(NTimeManager::CurrentTime(), Local(2023, 1, 1, 8, 0));
}

TEST_F(GameTimeTest, TheOffsetStartsAtZeroInEveryRun) {
    NTimeManager::OverwriteCurrentTime(TimeSpan(2, 0, 0));
    // The offset is held in memory, unlike the snapshot with its PlayerPrefs texts, so a new run
    // has to begin without it.
    Restart();
    EXPECT_EQ(NTimeManager::OverwrittenTime(), TimeSpan::Zero());
}

}  // namespace
