// Free hearts and stars through the dispatcher: a watched video pays the
// scene's amount, a video closed early pays nothing but still uses the
// allowance, and an exhausted allowance offers no video.

#include <gtest/gtest.h>

#include "dressup/currencyperad/CurrencyPerAdManager.h"
#include "engine/settings/Settings.h"
#include "tests/games/ad_fixture.h"

namespace {

class AdCurrencyPerAd : public tofflins::test::AdDispatcherTest {
protected:
    CurrencyPerAdManager* manager_ = nullptr;

    void BuildWithManager() {
        Build([this](engine::Scene& s) {
            manager_ = s.CreateObject("CurrencyPerAd")->AddComponent<CurrencyPerAdManager>();
            manager_->_amountOfHeartsPer = 50;
            manager_->_amountOfStartsPer = 5;
            manager_->_totalTimesAvailableHeart = 2;
            manager_->_totalTimesAvailableStar = 2;
            manager_->_TotalTime = 8.64e7f;
        });
        SetBalance(CoinType::StandardCurrency, 0);
        SetBalance(CoinType::PremiumCurrency, 0);
    }

    void Offer(bool stars) {
        manager_->AbrirPanelCurrencyPerAd(stars);
        Ads().VerAd();
        StepSeconds(5.5);  // watched, and the next video loaded
    }
};

TEST_F(AdCurrencyPerAd, WatchedVideosPayUntilTheAllowanceIsUsed) {
    BuildWithManager();
    Offer(false);
    Offer(true);
    Offer(false);
    EXPECT_EQ(Balance(CoinType::StandardCurrency), 100);
    EXPECT_EQ(Balance(CoinType::PremiumCurrency), 5);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"StandardCurrencyPerAd", "PremiumCurrencyPerAd",
                                                 "StandardCurrencyPerAd"}));
    manager_->AbrirPanelCurrencyPerAd(false);
    Ads().VerAd();
    EXPECT_EQ(ToastText(), "Please comeback tomorrow!: 86400");
    StepSeconds(4);
    EXPECT_EQ(Shown().size(), 3u);
    EXPECT_EQ(Balance(CoinType::StandardCurrency), 100);
}

TEST_F(AdCurrencyPerAd, AVideoClosedEarlyStillUsesTheAllowance) {
    engine::Settings::Override("ads.rewarded.outcome", "closedEarly");
    BuildWithManager();
    Offer(true);
    EXPECT_EQ(Balance(CoinType::PremiumCurrency), 0);
    EXPECT_EQ(manager_->_starsTimer.currentTimesUsed, 1);
}

}  // namespace
