#pragma once
// The game's rewarded-ad dispatcher and interstitial pacer: one for the whole
// run (the first registers and keeps itself across scene loads; later copies
// destroy themselves). Every offer selects a kind of ad; the watch button
// calls VerAd, which runs the kind's pre-check, shows the loading overlay and
// asks the ad facade for a video placed under the kind's name. A watched
// video is paid by the kind's owner in the current scene (see AdManager for
// how owners register); a kind whose owner is not in the scene is neither
// offered nor paid.

#include "services/neighbours/AdManager.h"

class GameAdManager : public AdManager {
    ENGINE_COMPONENT("AdManager")
public:
    int32_t mergeMaxCounter = 10;
    int32_t gameplayMaxCounter = 1;
    int32_t dressupMaxCounter = 2;
    // Requests (merge) or restarts and reloads (bubble game, dress-up) since
    // the last interstitial.
    int32_t mergeCurrentCounter = 0;
    int32_t gameplayCurrentCounter = 0;
    int32_t dressupCurrentcounter = 0;

    void Init() override;

    void AbrirPanelItemRandom(bool EsClothing) override;
    void abrirPanelColdDown(bool EsClothing) override;
    void abrirPanelColdDownCat() override;
    void AbrirPanelCurrencyPerAd(bool EsPremiumCurrency) override;
    void VerAd() override;
    void SuccesfulWatchedAd(Quorlin::VarnoxFramework::PlacementReward placement,
                            bool successful) override;

    void IncreaseCounterGameplayForAds() override { ++gameplayCurrentCounter; }
    void IncreaseCounterDressupForAds() override { ++dressupCurrentcounter; }
    int GetCounterGameplayForAds(TypeInter type) const override;
    int GetMaxCounterGameplayForAds(TypeInter type) const override;
    void showInterstitialPerNumber(TypeInter type) override;

    // Rewarded-ad texts of the offer panels.
    static constexpr int kTitleRestockText = 12;
    static constexpr int kTitleRandomItemText = 13;
    static constexpr int kTitleHeartsText = 14;
    static constexpr int kTitleStarsText = 15;

private:
    // Selects `kind` and opens the watch-an-ad panel for it, when the kind's
    // owner is in the scene.
    void AbrirOferta(typeOfAd kind, int titleText);
    // The pre-check of the selected kind; its refusal toast when it fails.
    bool PuedeVerAd(typeOfAd kind);
    engine::Routine MostrarInterstitial();
};
