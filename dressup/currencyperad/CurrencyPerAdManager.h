#pragma once
// Free stars or hearts for a watched video, within each currency's allowance
// (so many videos, then a cool-down). Opens the offer through the ad
// dispatcher, answers its pre-check (counting the video) and pays the reward.

#include <cstdint>

#include "data/neighbours/CurrencyPerAdTimer.h"
#include "framework/core/Singleton.h"

class CurrencyPerAdManager : public Quorlin::VarnoxFramework::Singleton<CurrencyPerAdManager> {
    ENGINE_COMPONENT("CurrencyPerAdManager")
public:
    static constexpr const char* NO_MORE_ADS_AVAILABLE = "Please comeback tomorrow!";

    // Set in the scene.
    int32_t _amountOfStartsPer = 0;
    int32_t _amountOfHeartsPer = 0;
    int32_t _totalTimesAvailableHeart = 0;
    int32_t _totalTimesAvailableStar = 0;
    float _TotalTime = 0;  // cool-down, milliseconds

    CurrencyPerAdTimer _heartsTimer;
    CurrencyPerAdTimer _starsTimer;

    void AbrirPanelCurrencyPerAdPremium() { AbrirPanelCurrencyPerAd(true); }
    void AbrirPanelCurrencyPerAdStandard() { AbrirPanelCurrencyPerAd(false); }
    void AbrirPanelCurrencyPerAd(bool EsPremiumCurrency);
    bool BuyCurrencyPerAdPremium() { return isCurrencyPerAdAvailable(true); }
    bool BuyCurrencyPerAdStandard() { return isCurrencyPerAdAvailable(false); }
    bool isCurrencyPerAdAvailable(bool isPremium);
    void GetCurrencyRewardPremium() { GetCurrencyReward(true); }
    void GetCurrencyRewardStandard() { GetCurrencyReward(false); }
    void GetCurrencyReward(bool isPremium);
    // The stored timer of that currency, or a new one (stored at once).
    CurrencyPerAdTimer RecoverTimer(CoinType coin);
    void updateTimer(bool isPremium);

    // Registers as the payer of the two free-currency videos.
    void Init() override;

protected:
    void Start() override;

private:
    CurrencyPerAdTimer& Timer(bool isPremium) { return isPremium ? _starsTimer : _heartsTimer; }
};
