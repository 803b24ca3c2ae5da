// The daily login calendar: the eight-day cycle over UTC days, the claim,
// and the claim doubled by a rewarded video.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/smallvalues/ManejadorDatos.h"
#include "engine/core/DateTime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/settings/Settings.h"
#include "services/localisation/IDIOMA.h"
#include "services/neighbours/AdManager.h"
#include "services/progression/DailylogManager.h"
#include "tests/services/progression_fixture.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::GameObject;
using engine::TimeSpan;
using tofflins::test::ProgressionTest;

// Exercises the daily login calendar in a small built scene, against a wall clock the tests set by
// hand. A test calls Build, which wires up the panel and keeps the running DailylogManager in
// log_, then claims and checks the balance, stored day, stamps and sounds. Progress lives in
// stored values rather than in the scene, so moving the date and building again stands for a
// player who comes back. ClaimedYesterday therefore goes before Build, and log_ must be read
// afresh after another Build replaces it.
class DailyLoginTest : public ProgressionTest {
protected:
    // Dispatcher adds the ad objects through AddAds; None leaves them out, which is how the test
    // of a claim without ads gets its case.
    enum class Ads { None, Dispatcher };

    void SetUp() override {
        ProgressionTest::SetUp();
        wall().SetLocalOffset(TimeSpan::FromHours(4));  // already 2 May on the local clock
        // Three hours of 1 May are left in UTC, while the +4 offset puts the local clock at 01:00
        // on the 2nd. The countdown test relies on this gap to tell the two clocks apart.
        wall().Set(DateTime(2024, 5, 1, 21, 0, 0, DateTimeKind::Utc));
    }

    void Build(Ads ads = Ads::None) {
        LoadBuiltScene([ads](engine::Scene& scene) {
            BuildBasics(scene);
            if (ads == Ads::Dispatcher) AddAds(scene);
            GameObject* root = scene.CreateObject("DailyLog");
            auto* log = root->AddComponent<DailylogManager>();
            GameObject* panel = scene.CreateObject("Panel", root);
            panel->SetActive(false);
            log->panelDailyLog = panel;
            // One loop fills dias and SelloImg so that the same index means the same day in both.
            // The stamps start hidden, so a visible one has been shown by the manager.
            for (int i = 0; i < DailylogManager::kDays; ++i) {
                GameObject* day = scene.CreateObject("Day" + std::to_string(i + 1), panel);
                scene.CreateObject("Amount Text", day)->AddComponent<engine::ui::Text>();
                log->dias.emplace_back(day);
                GameObject* stamp = scene.CreateObject("Stamp", day);
                stamp->SetActive(false);
                log->SelloImg.emplace_back(stamp);
            }
            log->getRewardButton =
                scene.CreateObject("Get", panel)->AddComponent<engine::ui::Button>();
            log->getRewardButton->gameObject()->AddComponent<engine::ui::Image>();
            log->adButton = scene.CreateObject("Double", panel)->AddComponent<engine::ui::Button>();
            log->adButton->gameObject()->AddComponent<engine::ui::Image>();
            log->dailyLogButton = scene.CreateObject("Opener", root);
            log->rewardText =
                scene.CreateObject("Countdown", panel)->AddComponent<engine::ui::Text>();
        });
        // The new components get one frame to start before a test reads what they set up.
        StepFrames(1);
        log_ = engine::Object::FindObjectOfType<DailylogManager>(true);
    }

    // Reads each stamp's own flag, so the count does not depend on whether the panel around the
    // stamps is open.
    int StampsShown() const {
        int shown = 0;
        for (const auto& stamp : log_->SelloImg) shown += stamp->activeSelf() ? 1 : 0;
        return shown;
    }
    // The flag and the button must agree: a reward marked claimable behind a hidden button does
    // not count as offered.
    bool Offered() const {
        return log_->reclamarReward && log_->getRewardButton->gameObject()->activeSelf();
    }
    // As if `day` had been stored by a claim the UTC day before.
    void ClaimedYesterday(int day) {
        // The day and date are stored before the clock moves. Moving it first would date the claim
        // today, and the next Build would offer nothing.
        ManejadorDatos::Instance().establecerDiaDailyLog(day);
        ManejadorDatos::Instance().establecerFechaDailyLog();
        AdvanceDate(TimeSpan::FromDays(1));
    }
    // The default of -99 lies outside the cycle, so a key that was never written cannot pass for a
    // real day.
    static int StoredDay() { return engine::PlayerPrefs::GetInt("dailyLogKey", -99); }

    DailylogManager* log_ = nullptr;
};

TEST_F(DailyLoginTest, ANewPlayerIsOfferedTheFirstDayAtOnce) {
    Build();
    EXPECT_TRUE(Offered());
    EXPECT_EQ(log_->recompenzaActual, 100);
    EXPECT_EQ(log_->coin, CoinType::StandardCurrency);
    EXPECT_EQ(StampsShown(), 0);
    std::vector<std::string> amounts;
    for (const auto& day : log_->dias) {
        amounts.push_back(day->transform()
                              ->Find("Amount Text")
                              ->gameObject()
                              ->GetComponent<engine::ui::Text>()
                              ->text);
    }
    EXPECT_EQ(amounts,
              (std::vector<std::string>{"100", "10", "300", "40", "500", "80", "1000", "200"}));

    log_->reclamarRewardDiaria();
    // The player starts with 300, so the first day's 100 makes 400.
    EXPECT_EQ(Balance(CoinType::StandardCurrency), 400);
    EXPECT_EQ(StoredDay(), 1);
    EXPECT_EQ(StampsShown(), 1);
    EXPECT_FALSE(log_->dailyLogButton->activeSelf());
    EXPECT_FALSE(log_->getRewardButton->interactable());
    // The claim disables the button at once, but the two buttons are hidden a little later, within
    // 0.35 seconds.
    StepSeconds(0.35);
    EXPECT_FALSE(log_->getRewardButton->gameObject()->activeSelf());
    EXPECT_FALSE(log_->adButton->gameObject()->activeSelf());
    StepSeconds(0.2);
    EXPECT_EQ(Played("surprise"), 1);

    // Claimed: only the stamp sound, no second reward, for the rest of the UTC day.
    log_->reclamarRewardDiaria();
    // The count covers both calls, one stamp sound each; the unchanged balance shows that the
    // second call was refused.
    EXPECT_EQ(Played("sello"), 2);
    EXPECT_EQ(Balance(CoinType::StandardCurrency), 400);
    AdvanceDate(TimeSpan::FromHours(2.5));  // 23:30 UTC, still 1 May
    Build();
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(log_->dailyLogButton->activeSelf());
    EXPECT_EQ(StampsShown(), 1);
}

TEST_F(DailyLoginTest, TheCycleRunsEightDaysAndStartsAgain) {
    const std::vector<std::pair<int, CoinType>> cycle = {
        {100, CoinType::StandardCurrency},  {10, CoinType::PremiumCurrency},
        {300, CoinType::StandardCurrency},  {40, CoinType::PremiumCurrency},
        {500, CoinType::StandardCurrency},  {80, CoinType::PremiumCurrency},
        {1000, CoinType::StandardCurrency}, {200, CoinType::PremiumCurrency}};
    Build();
    for (size_t day = 0; day < cycle.size(); ++day) {
        SCOPED_TRACE("day " + std::to_string(day + 1));
        ASSERT_TRUE(Offered());
        EXPECT_EQ(log_->recompenzaActual, cycle[day].first);
        EXPECT_EQ(log_->coin, cycle[day].second);
        // Stamps count the claims already made, so the first pass sees 0 and the eighth sees 7.
        EXPECT_EQ(StampsShown(), static_cast<int>(day));
        log_->reclamarRewardDiaria();
        // Days need not follow each other.
        AdvanceDate(TimeSpan::FromDays(day == 3 ? 4 : 1));
        // A fresh scene has to work out the next reward from storage. The four-day jump after the
        // fourth claim shows that missed days neither skip a reward nor restart the cycle.
        Build();
    }
    EXPECT_EQ(Balance(CoinType::StandardCurrency), 300 + 100 + 300 + 500 + 1000);
    EXPECT_EQ(Balance(CoinType::PremiumCurrency), 10 + 40 + 80 + 200);
    // The ninth offer is the first day again, with the stamps cleared. Clearing waits for the new
    // day, as the next test shows.
    EXPECT_TRUE(Offered());
    EXPECT_EQ(log_->recompenzaActual, 100);
    EXPECT_EQ(StampsShown(), 0);
}

TEST_F(DailyLoginTest, AfterTheEighthClaimAllEightStampsShowThatDay) {
    // With 7 stored, the next offer is the eighth and last reward, 200.
    ClaimedYesterday(7);
    Build();
    EXPECT_EQ(log_->recompenzaActual, 200);
    log_->reclamarRewardDiaria();
    Build();
    EXPECT_FALSE(Offered());
    EXPECT_EQ(StampsShown(), 8);
}

TEST_F(DailyLoginTest, ADamagedDayStartsTheCycleAgain) {
    // A negative day fits no place in the cycle, so it must lead to the first reward and not be
    // used as an index.
    ClaimedYesterday(-40);
    Build();
    EXPECT_TRUE(Offered());
    EXPECT_EQ(log_->recompenzaActual, 100);
}

TEST_F(DailyLoginTest, TheCountdownShowsTheTimeLeftToUtcMidnight) {
    Build();
    log_->reclamarRewardDiaria();
    // Thirty seconds are left in UTC, while the local clock reads 03:59:30 and would give
    // 20:00:30.
    wall().Set(DateTime(2024, 5, 1, 23, 59, 30, DateTimeKind::Utc));
    StepFrames(1);
    EXPECT_EQ(log_->rewardText->text, "00:00:30");
}

TEST_F(DailyLoginTest, AClaimWithAWatchedVideoPaysTwice) {
    Build(Ads::Dispatcher);
    StepSeconds(1.1);  // a video loads
    log_->reclamarRewardDiariaConAd();
    EXPECT_EQ(Balance(CoinType::StandardCurrency), 400);  // at once
    // The selected type tells the dispatcher which reward the finished video pays, here a second
    // 100.
    EXPECT_EQ(AdManager::InstanceOrNull()->selectedType, typeOfAd::DoubleCoinDailyReward);
    StepSeconds(4);
    EXPECT_EQ(Balance(CoinType::StandardCurrency), 500);
    EXPECT_EQ(Played("surprise"), 2);  // the claim's and the video's
}

TEST_F(DailyLoginTest, AVideoClosedEarlyPaysNothingMore) {
    // Set before Build so that the outcome is already in force when the ad objects start.
    engine::Settings::Override("ads.rewarded.outcome", "closedEarly");
    Build(Ads::Dispatcher);
    StepSeconds(1.1);
    log_->reclamarRewardDiariaConAd();
    StepSeconds(2.6);  // closed after a second, and given up a second later
    EXPECT_EQ(ToastText(), IDIOMA::GetTextoTraducido(typeText::Rewardedad, 7));
    StepSeconds(4);
    EXPECT_EQ(Balance(CoinType::StandardCurrency), 400);
}

TEST_F(DailyLoginTest, WithoutAnAdDispatcherTheClaimPaysOnceAndSaysSo) {
    Build();
    log_->reclamarRewardDiariaConAd();
    // The missing dispatcher costs the player just the doubling: the normal 100 is still paid.
    EXPECT_EQ(Balance(CoinType::StandardCurrency), 400);
    EXPECT_EQ(ToastText(), "No Ads available");
}

TEST_F(DailyLoginTest, ARefusedClaimAsksForNoVideo) {
    Build(Ads::Dispatcher);
    StepSeconds(1.1);
    log_->reclamarRewardDiaria();
    log_->reclamarRewardDiariaConAd();
    StepSeconds(4);
    EXPECT_EQ(Balance(CoinType::StandardCurrency), 400);
    // The type is not the daily double, so the refused claim never chose a video. The four seconds
    // give a wrongly started one time to pay.
    EXPECT_EQ(AdManager::InstanceOrNull()->selectedType, typeOfAd::RandomItemClothing);
}

}  // namespace
