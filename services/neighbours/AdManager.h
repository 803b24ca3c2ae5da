#pragma once
// The game's rewarded-ad dispatcher and interstitial pacer, as far as the
// shared services use it: doubling a coin reward by a video, and showing an
// interstitial. One per scene that offers videos. The mini-games' own
// AdManager, with every kind of offer, replaces this.

#include <string>

#include "data/records/CoinType.h"
#include "engine/routine/Routine.h"
#include "framework/core/Singleton.h"
#include "services/neighbours/typeOfAd.h"

class AdManager : public Quorlin::VarnoxFramework::Singleton<AdManager> {
    ENGINE_COMPONENT("AdManager")
public:
    static constexpr const char* kInterstitialPlacement = "testAd";
    static constexpr int kVideoNotFinishedText = 7;  // rewarded-ad texts
    static constexpr int kFailedToLoadText = 8;

    // The kind of the next rewarded video; callers set it before VerAdCoin.
    typeOfAd selectedType = typeOfAd::RandomItemClothing;
    // Seconds the ad-loading overlay shows before the video is asked for.
    float adTimer = 0.2f;
    // The reward a doubling video pays again.
    int amount = 0;
    CoinType coin = CoinType::StandardCurrency;

    // Stores the reward; for the two coin-doubling kinds, shows the video, and
    // for the daily login's kind grants the reward again once it is watched.
    void VerAdCoin(int amount, CoinType coin);
    // Shows an interstitial now when one is ready.
    void showInterstitial();

protected:
    // Asks for the first interstitial, so one can be ready when wanted.
    void Start() override;

private:
    engine::Routine MostrarVideo(typeOfAd kind);
    void VideoTerminado(typeOfAd kind, bool completed);
};
