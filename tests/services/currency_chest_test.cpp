// The 24-hour chest timers over "Chest_Controller", and the flying coin icon.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "services/currency/ChestClock.h"
#include "services/currency/ChestScript.h"
#include "services/currency/DailyGiftManager.h"
#include "services/currency/MonedaController.h"
#include "tests/services/currency_fixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::TimeSpan;
using tofflins::test::CurrencyTest;

// The PlayerPrefs entry that holds the last opening as a string of ticks. The tests read it and
// also seed it, so it must stay the same key that the timers themselves use.
constexpr const char* kChestKey = "Chest_Controller";

// Hours are neither padded nor wrapped into days, while minutes and seconds take two digits, and a
// fraction of a second is dropped rather than rounded.
TEST(ChestCountdownTest, ShowsHoursThenTwoDigitMinutesAndSeconds) {
    struct Case {
        float secondsLeft;
        const char* text;
    };
    // 83109 s is 23 * 3600 = 82800 plus 309, which is 5 minutes and 9 seconds. The upper end is
    // the largest int, 2147483647 s: 596523 hours take 2147482800 and the remaining 847 s are 14
    // minutes and 7 seconds. NaN is shown as zero.
    for (Case c : std::vector<Case>{{83109, "23H05m09s"},
                                    {3661, "1H01m01s"},
                                    {59, "0H00m59s"},
                                    {59.9f, "0H00m59s"},
                                    {86400, "24H00m00s"},
                                    // Out of int's range (a chest never opened, a clock set
                                    // back): shown at the nearest end instead of converted
                                    // out of range.
                                    {-6.3e10f, "0H00m00s"},
                                    {-1, "0H00m00s"},
                                    {1e12f, "596523H14m07s"},
                                    {std::numeric_limits<float>::quiet_NaN(), "0H00m00s"},
                                    {std::numeric_limits<float>::infinity(), "596523H14m07s"}}) {
        EXPECT_EQ(ChestClock::CountdownText(c.secondsLeft), c.text) << c.secondsLeft;
    }
}

class ChestTest : public CurrencyTest {
protected:
    // Call this again after Restart(), since chest_ would otherwise still point into the scene
    // that was left.
    void Build() {
        LoadBuiltScene([](engine::Scene& scene) {
            // The second chest is there to be dropped: the tests expect only the first one to
            // survive the first frame.
            for (const char* name : {"Chest", "SecondChest"}) {
                GameObject* root = scene.CreateObject(name);
                auto* chest = root->AddComponent<ChestScript>();
                chest->chestTimer =
                    scene.CreateObject("Timer", root)->AddComponent<engine::ui::Text>();
            }
            scene.CreateObject("DailyGift")->AddComponent<DailyGiftManager>();
        });
        StepFrames(1);
        chest_ = ChestScript::Instance();
    }
    // Reads the label itself, which the chest refreshes as frames run, so a test that moves the
    // date steps a frame before calling this.
    std::string TimerText() const { return chest_->chestTimer->text; }

    ChestScript* chest_ = nullptr;
};

// With nothing stored, the chest writes a zero opening. Counted from tick zero, the 24 hours ran
// out long ago, so both the chest and the daily gift are ready.
TEST_F(ChestTest, AFirstChestIsReadyAndStoresItsZero) {
    Build();
    ASSERT_NE(chest_, nullptr);
    EXPECT_EQ(GameObject::Find("SecondChest"), nullptr);
    EXPECT_EQ(PlayerPrefs::GetString(kChestKey, ""), "0");
    EXPECT_TRUE(chest_->isChestReady());
    EXPECT_TRUE(chest_->Freechest);
    EXPECT_TRUE(DailyGiftManager::Instance()->isChestReady());
}

TEST_F(ChestTest, AnOpeningCountsDownTwentyFourHours) {
    // Local clock ticks are stored, so the local offset is part of the time.
    wall().SetLocalOffset(TimeSpan::FromHours(-5));
    Build();
    chest_->clickButton();
    // Exact equality needs the date to stand still between the click and this read.
    EXPECT_EQ(PlayerPrefs::GetString(kChestKey, ""),
              engine::NumberText::FormatUInt(engine::DateTime::Now().Ticks()));
    EXPECT_FALSE(chest_->Freechest);
    EXPECT_FALSE(chest_->isChestReady());

    // 86400 - 83109 = 3291 seconds pass, which leaves 83109 on the timer. While the wait runs
    // precioReal is 30, and it falls to 0 once the chest is ready.
    AdvanceDate(TimeSpan::FromSeconds(86400 - 83109));
    StepFrames(1);
    EXPECT_EQ(TimerText(), "23H05m09s");
    EXPECT_EQ(chest_->precioReal, 30);

    // Now 86399 seconds have passed in total, one short of the full day, so the chest must still
    // refuse.
    AdvanceDate(TimeSpan::FromSeconds(83109 - 1));
    StepFrames(1);
    EXPECT_FALSE(chest_->isChestReady());
    EXPECT_EQ(TimerText(), "0H00m01s");
    // Going half a second beyond the mark keeps the result from depending on how the exact 24-hour
    // instant is treated.
    AdvanceDate(TimeSpan::FromSeconds(1.5));
    StepFrames(1);
    EXPECT_TRUE(chest_->isChestReady());
    EXPECT_EQ(chest_->precioReal, 0);
}

// The opening is made through the daily gift and read back by the chest after a restart, so it can
// only have travelled through the stored key. One hour of 24 has passed, hence 23 hours on both.
TEST_F(ChestTest, BothTimersShareTheStoredOpening) {
    Build();
    DailyGiftManager::Instance()->ActualizarUltimoCofre();
    EXPECT_FALSE(DailyGiftManager::Instance()->FreeChest);
    AdvanceDate(TimeSpan::FromHours(1));
    Restart();
    Build();
    EXPECT_FALSE(chest_->isChestReady());
    EXPECT_FALSE(chest_->Freechest);  // not ready on the first frame
    EXPECT_EQ(TimerText(), "23H00m00s");
    EXPECT_EQ(DailyGiftManager::Instance()->TimeLeft(), "23H00m00s");
}

// The stored opening now lies two hours ahead of the clock. Simple arithmetic would leave 26 hours
// to wait, but the timers must report ready and zero instead. No frame is stepped, so both answers
// have to come from the current date.
TEST_F(ChestTest, AClockSetBackBeforeTheOpeningCountsAsReady) {
    Build();
    chest_->clickButton();
    AdvanceDate(TimeSpan::FromHours(-2));
    EXPECT_TRUE(chest_->isChestReady());
    EXPECT_EQ(DailyGiftManager::Instance()->TimeLeft(), "0H00m00s");
}

// The value is seeded before Build() because the timers read it as they start. Text that is not a
// tick count makes the chest ready and is logged with its key, but it is not replaced by a zero as
// a missing entry is.
TEST_F(ChestTest, ADamagedOpeningCountsAsReadyAndIsKept) {
    PlayerPrefs::SetString(kChestKey, "12:30");
    Build();
    EXPECT_TRUE(chest_->isChestReady());
    EXPECT_TRUE(logs().ContainsSubstring("Chest_Controller holds \"12:30\""));
    EXPECT_EQ(PlayerPrefs::GetString(kChestKey, ""), "12:30");
}

TEST_F(ChestTest, TheDailyGiftAsksForAnInterstitialOnlyWithAnAdFacade) {
    Build();
    DailyGiftManager::Instance()->TestInterstitial();  // no facade: nothing, and no error
    // This check has to come before the second half, whose own log messages contain the same word.
    EXPECT_FALSE(logs().ContainsSubstring("interstitial"));

    // Loading again replaces the scene, so the manager is fetched anew through Instance() from
    // here on.
    LoadBuiltScene([](engine::Scene& scene) {
        AddAds(scene);
        scene.CreateObject("DailyGift")->AddComponent<DailyGiftManager>();
    });
    StepFrames(1);
    DailyGiftManager::Instance()->TestInterstitial();
    EXPECT_TRUE(logs().ContainsSubstring("There are no interstitials available"));
    // The same request succeeds once an ad has had time to load, so the earlier refusal came from
    // timing and not from the wiring.
    StepSeconds(1.1);  // the dispatcher's first interstitial loads
    DailyGiftManager::Instance()->TestInterstitial();
    EXPECT_TRUE(logs().ContainsSubstring("trying to show inter"));
    StepSeconds(3.5);
    EXPECT_TRUE(logs().ContainsSubstring("Was interstitial succesfu? True"));
}

class FlyingIconTest : public CurrencyTest {};

TEST_F(FlyingIconTest, FliesStraightToItsTargetAtTenUnitsASecondAndGoes) {
    LoadBuiltScene([](engine::Scene& scene) {
        scene.CreateObject("Start")->transform()->localPosition = {0, 0, 0};
        scene.CreateObject("Target")->transform()->localPosition = {3, 4, 0};
        scene.CreateObject("Icon")->AddComponent<MonedaController>();
    });
    GameObject* icon = GameObject::Find("Icon");
    auto* coin = icon->GetComponent<MonedaController>();
    StepFrames(2);
    EXPECT_EQ(icon->transform()->position().x, 0);  // not started yet
    // The target comes first and the start second.
    coin->startMoving(GameObject::Find("Target")->transform(),
                      GameObject::Find("Start")->transform());

    // Three fifths of (3, 4) is (1.8, 2.4), which also shows that the path is a straight line.
    StepFrames(6, 0.05);  // 0.3 s: 3 of the 5 units
    engine::Vector3 at = icon->transform()->position();
    EXPECT_NEAR(at.x, 1.8, 1e-4);
    EXPECT_NEAR(at.y, 2.4, 1e-4);
    EXPECT_FALSE(coin->arrived);

    // Four more steps of 0.05 s cover the last 2 units. The icon is looked up by name because the
    // pointers held above must not be used once the object has gone.
    StepFrames(4, 0.05);  // never past the target
    EXPECT_EQ(GameObject::Find("Icon"), nullptr);
}

}  // namespace
