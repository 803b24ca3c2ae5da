#pragma once
// The rewarded-ad dispatcher as every layer calls it: AdManager::Instance()
// and the operations below. The game's own dispatcher (GameAdManager, in
// games/adrewards/) derives from it, keeps itself across scene loads and pays
// every kind of offer; this base on its own is what the shared services need
// (the daily login's doubling video and an interstitial now), so their scenes
// and tests run without the games.
//
// Owners of an offer register here to be paid. A scene component that pays
// for a kind calls, on creation:
//
//   AdManager::RegistrarDueno(typeOfAd::GetHouse, *this,
//                             {.pagar = [this] { ObtenerCasaPorAd(); return std::string(); }});
//
// The registration lasts as long as the component: once it is destroyed (its
// scene unloaded) the kind has no owner, so the dispatcher offers no video of
// that kind and pays nothing for one. A later registration of the same kind
// replaces the earlier one.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "data/records/CoinType.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "framework/core/Singleton.h"
#include "services/ads/PlacementReward.h"
#include "services/neighbours/typeOfAd.h"

class AdManager : public Quorlin::VarnoxFramework::Singleton<AdManager> {
    ENGINE_COMPONENT("AdManager")
public:
    static constexpr const char* kInterstitialPlacement = "testAd";
    // Rewarded-ad texts.
    static constexpr int kVideoNotFinishedText = 7;
    static constexpr int kFailedToLoadText = 8;
    static constexpr int kNoItemsText = 9;
    static constexpr int kStoreAlreadyRestartedText = 10;
    static constexpr int kColdAlreadyRestartedText = 11;

    // What the owner of a kind gives the dispatcher.
    struct AdOwner {
        // The pre-check before a video is offered; empty: none. The owner of a
        // kind whose refusal has no dispatcher toast shows its own.
        std::function<bool()> puedeVerAd;
        // Pays a watched video; the granted item's name, or empty text.
        std::function<std::string()> pagar;
        // The body of the offer panel (a time left); empty: no body.
        std::function<std::string()> textoEspera;
    };

    static void RegistrarDueno(typeOfAd kind, engine::Component& owner, AdOwner what);
    // The kind's owner while it exists; none otherwise.
    static const AdOwner* DuenoEnEscena(typeOfAd kind);

    // The kind of the next or running rewarded ad; callers set it before
    // VerAd or VerAdCoin.
    typeOfAd selectedType = typeOfAd::RandomItemClothing;
    // Seconds the ad-loading overlay shows before a video or an interstitial.
    float adTimer = 0.2f;
    // The reward a doubling video pays again.
    int amount = 0;
    CoinType coin = CoinType::StandardCurrency;

    void SetTypoAd(typeOfAd tipo) { selectedType = tipo; }
    bool AppJustOpen() const { return appJustOpen; }
    void AppJustOpen(bool value) { appJustOpen = value; }
    bool isAdAvailable() const { return true; }
    bool isGameplayLoop() const { return selectedType == typeOfAd::RestartColdDownCat; }

    // Stores the reward; for the two coin-doubling kinds, shows the video.
    void VerAdCoin(int amount, CoinType coin);
    // Runs the loading-ad routine at once for whatever kind is selected.
    void VerAdaParaObtenerCasa() { StartCoroutine(MostrarVideo()); }
    void VerAdParaDuplicarMonedas() { StartCoroutine(MostrarVideo()); }
    // The stored amount in the stored currency once more.
    void ObtenerCoinsDobles();
    // Shows an interstitial now when one is ready.
    void showInterstitial();

    // Toasts of refused offers.
    void NoAvailableItems() { Toast(kNoItemsText); }
    void StoreAlreadyRestarted() { Toast(kStoreAlreadyRestartedText); }
    void coldAlreadyRestarted() { Toast(kColdAlreadyRestartedText); }
    void FailedToLoadAD() { Toast(kFailedToLoadText); }

    // The offers and pacing of the game's dispatcher; the shared services'
    // scenes offer none of these, so here they do nothing.
    virtual void VerAd() {}
    virtual void AbrirPanelItemRandom(bool /*EsClothing*/) {}
    virtual void abrirPanelColdDown(bool /*EsClothing*/) {}
    virtual void abrirPanelColdDownCat() {}
    virtual void AbrirPanelCurrencyPerAd(bool /*EsPremiumCurrency*/) {}
    virtual void IncreaseCounterGameplayForAds() {}
    virtual void IncreaseCounterDressupForAds() {}
    virtual int GetCounterGameplayForAds(TypeInter /*type*/) const { return 0; }
    virtual int GetMaxCounterGameplayForAds(TypeInter /*type*/) const { return 0; }
    virtual void showInterstitialPerNumber(TypeInter /*type*/) {}

    // The completion of a video asked for by the loading-ad routine.
    virtual void SuccesfulWatchedAd(Quorlin::VarnoxFramework::PlacementReward placement,
                                    bool successful);

protected:
    // Asks for the first interstitial, so one can be ready when wanted.
    void Start() override;

    // Overlay, adTimer, then the video of the kind selected at that moment.
    engine::Routine MostrarVideo();
    // Shows rewarded-ad text `index` as a toast.
    static void Toast(int index);
    // Sends "Ad_watched" for the selected kind.
    void EnviarAdVisto(const std::string& item) const;

    bool appJustOpen = true;

private:
    struct Registration {
        engine::Ref<engine::Component> owner;
        AdOwner what;
    };
    static inline std::array<Registration, EnumNames(typeOfAd{}).size()> owners_;

    // The video on its way (0: none); only the answer to it pays, once.
    uint64_t lastRequest_ = 0;
    uint64_t pendingRequest_ = 0;
};
