// Free stars and hearts per video: each currency's allowance of videos per
// period, the cool-down the last one starts, the toast with the seconds left,
// and the timers kept in the preferences across runs.

#include <gtest/gtest.h>

#include "data/smallvalues/ManejadorDatos.h"
#include "dressup/currencyperad/CurrencyPerAdManager.h"
#include "engine/core/TimeSpan.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/services/currency_fixture.h"

namespace {

using engine::TimeSpan;

class CurrencyPerAd : public tofflins::test::CurrencyTest {
protected:
    // A cool-down of one hour; hearts allow `hearts` videos, stars one.
    CurrencyPerAdManager* Build(int hearts = 3) {
        CurrencyPerAdManager* manager = nullptr;
        LoadBuiltScene([&](engine::Scene& s) {
            BuildBasics(s);
            manager = s.CreateObject("CurrencyPerAd")->AddComponent<CurrencyPerAdManager>();
            manager->_amountOfHeartsPer = 50;
            manager->_amountOfStartsPer = 5;
            manager->_totalTimesAvailableHeart = hearts;
            manager->_totalTimesAvailableStar = 1;
            manager->_TotalTime = 3.6e6f;
        });
        StepFrames(1);
        return manager;
    }

    // The results of `n` pre-checks of the hearts offer.
    static std::vector<bool> Hearts(CurrencyPerAdManager* manager, int n) {
        std::vector<bool> passed;
        for (int i = 0; i < n; ++i) passed.push_back(manager->BuyCurrencyPerAdStandard());
        return passed;
    }
};

TEST_F(CurrencyPerAd, ThreeVideosAPeriodThenTheCoolDownThenThreeMore) {
    auto* manager = Build(3);
    EXPECT_EQ(Hearts(manager, 4), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(ToastText(), "Please comeback tomorrow!: 3600");
    AdvanceDate(TimeSpan::FromMinutes(59));
    EXPECT_EQ(Hearts(manager, 1), std::vector<bool>{false});
    AdvanceDate(TimeSpan::FromMinutes(1) + TimeSpan::FromSeconds(1));
    EXPECT_EQ(Hearts(manager, 4), (std::vector<bool>{true, true, true, false}));
}

TEST_F(CurrencyPerAd, WithALimitOfOneTheFirstVideoStartsTheCoolDown) {
    auto* manager = Build();
    EXPECT_TRUE(manager->BuyCurrencyPerAdPremium());
    AdvanceDate(TimeSpan::FromSeconds(600.5));
    StepSeconds(1.1);  // the earlier toast has gone
    EXPECT_FALSE(manager->BuyCurrencyPerAdPremium());
    EXPECT_EQ(ToastText(), "Please comeback tomorrow!: 2999.5");
    // The hearts' allowance is its own.
    EXPECT_TRUE(manager->BuyCurrencyPerAdStandard());
}

TEST_F(CurrencyPerAd, AClockSetBackCountsTheCoolDownAsOver) {
    auto* manager = Build(1);
    AdvanceDate(TimeSpan::FromDays(2));
    EXPECT_TRUE(manager->BuyCurrencyPerAdStandard());
    AdvanceDate(-TimeSpan::FromDays(1));
    EXPECT_TRUE(manager->BuyCurrencyPerAdStandard());
}

TEST_F(CurrencyPerAd, TheRewardIsTheScenesAmountInItsCurrency) {
    auto* manager = Build();
    SetBalance(CoinType::StandardCurrency, 100);
    SetBalance(CoinType::PremiumCurrency, 10);
    manager->GetCurrencyRewardStandard();
    manager->GetCurrencyRewardPremium();
    EXPECT_EQ(Balance(CoinType::StandardCurrency), 150);
    EXPECT_EQ(Balance(CoinType::PremiumCurrency), 15);
}

TEST_F(CurrencyPerAd, TimersAreStoredAfterEveryCheckAndKeepTheirOwnLimit) {
    auto* manager = Build(3);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("FechaUltimoAdVistoStandardCurrency"));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("FechaUltimoAdVistoPremiumCurrency"));
    Hearts(manager, 2);
    Restart();
    manager = Build(10);  // the scene's new limit is for new players only
    EXPECT_EQ(manager->_heartsTimer.totalTimesAvailable, 3);
    EXPECT_EQ(manager->_heartsTimer.currentTimesUsed, 2);
    EXPECT_EQ(Hearts(manager, 2), (std::vector<bool>{true, false}));
    auto stored = ManejadorDatos::Instance().obtenerTiempoEsperaVerAd(CoinType::StandardCurrency);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, manager->_heartsTimer);
}

}  // namespace
