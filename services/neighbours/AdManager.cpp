/*
 * Shows rewarded videos and interstitials through the ad facade and handles their outcome.
 * VerAdCoin stores amount and coin and, for the two coin types, starts MostrarVideo, which shows a
 * loading panel, waits and requests the video under a number. The answer goes to
 * SuccesfulWatchedAd, which uses selectedType, amount and coin as they stand when it arrives. A
 * separate table, indexed by ad kind, records which component owns each kind.
 */
#include "services/neighbours/AdManager.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "framework/core/Varnox.h"
#include "services/ads/ToolAdsManager.h"
#include "services/analytics/QXAnalyticsAdapter.h"
#include "services/audio/AudioManager.h"
#include "services/currency/CurrencyManager.h"
#include "services/localisation/IDIOMA.h"
#include "services/widgets/UIControllerAdPanel.h"
#include "services/widgets/UIControllerPanelWarning.h"

using Quorlin::VarnoxFramework::ToolAdsManager;
using Quorlin::VarnoxFramework::Varnox;

void AdManager::RegistrarDueno(typeOfAd kind, engine::Component& owner, AdOwner what) {
    auto index = static_cast<size_t>(kind);
    if (index >= owners_.size()) return;
    // A later registration for the same kind replaces the earlier one.
    owners_[index] = {engine::Ref<engine::Component>(&owner), std::move(what)};
}

const AdManager::AdOwner* AdManager::DuenoEnEscena(typeOfAd kind) {
    auto index = static_cast<size_t>(kind);
    // An entry whose reference is empty counts as having no owner. The returned pointer leads into
    // the table, so its content changes when the kind is registered again.
    if (index >= owners_.size() || !owners_[index].owner) return nullptr;
    return &owners_[index].what;
}

void AdManager::Toast(int index) {
    if (auto* toast = UIControllerPanelWarning::Instance()) {
        toast->abrirWarningPanel(IDIOMA::GetTextoTraducido(typeText::Rewardedad, index));
    }
}

void AdManager::Start() {
    ToolAdsManager* ads = Varnox::Ads();
    // Loads ahead of time, because showInterstitial gives up when none is ready.
    if (ads && !ads->IsInterstitialAvaible()) ads->LoadInterstitial();
}

void AdManager::VerAdCoin(int cantidad, CoinType moneda) {
    amount = cantidad;
    coin = moneda;
    if (selectedType == typeOfAd::DoubleCoins || selectedType == typeOfAd::DoubleCoinDailyReward) {
        StartCoroutine(MostrarVideo());
    }
}

engine::Routine AdManager::MostrarVideo() {
    // One video at a time: a second tap while one is on its way asks for none.
    if (pendingRequest_) {
        engine::Log::Info("AdManager: a video is already on its way");
        co_return;
    }
    // The number blocks further requests while it is set and lets the callback recognise its own
    // answer; 0 means none is pending.
    uint64_t request = pendingRequest_ = ++lastRequest_;
    UIControllerAdPanel* overlay = UIControllerAdPanel::Instance();
    if (overlay) overlay->abrirPanelLoadingAd();
    co_await engine::WaitForSeconds(adTimer);
    // Fetched again after the wait, since the panel may have gone in the meantime.
    if ((overlay = UIControllerAdPanel::InstanceOrNull())) overlay->cerrarPanelLoadingAd();
    ToolAdsManager* ads = Varnox::Ads();
    if (!ads || !ads->GetAdsManager()) {
        // Without the service behind it the facade would never answer.
        engine::Log::Warning("AdManager: no ad facade, so no video can be shown");
        // Cleared on this path too; otherwise every later tap would be turned away as already
        // pending.
        pendingRequest_ = 0;
        FailedToLoadAD();
        co_return;
    }
    // The answer may come after this object is gone, so the callback holds a reference it can test
    // instead of a bare this.
    engine::Ref<AdManager> self(this);
    ads->ShowVideoAd(
        [self, request](const Quorlin::VarnoxFramework::PlacementReward& reward, bool completed) {
            AdManager* manager = self.get();
            // A stale or repeated answer pays nothing: one video, one reward.
            if (!manager || manager->pendingRequest_ != request) return;
            // Reset before the outcome is handled: once request 3 is answered the field is 0, so a
            // second answer for 3 fails the comparison above.
            manager->pendingRequest_ = 0;
            manager->SuccesfulWatchedAd(reward, completed);
        },
        std::string(TypeOfAdName(selectedType)));
}

void AdManager::SuccesfulWatchedAd(Quorlin::VarnoxFramework::PlacementReward, bool successful) {
    if (!successful) {
        Toast(kVideoNotFinishedText);
        return;
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->surprise();
    if (selectedType == typeOfAd::DoubleCoinDailyReward) ObtenerCoinsDobles();
    EnviarAdVisto("");
}

void AdManager::ObtenerCoinsDobles() {
    if (CurrencyManager* currency = CurrencyManager::Instance()) currency->AddCoins(amount, coin);
}

void AdManager::EnviarAdVisto(const std::string& item) const {
    Quorlin::VarnoxFramework::QXAnalyticsAdapter::SendEvent(
        "Ad_watched", {{"Item_ID", item},
                       {"itmCategory", item},
                       {"Ad_Type", std::string(TypeOfAdName(selectedType))}});
}

void AdManager::showInterstitial() {
    ToolAdsManager* ads = Varnox::Ads();
    if (!ads || !ads->IsInterstitialAvaible()) {
        engine::Log::Info("There are no interstitials available");
        return;
    }
    engine::Log::Info("trying to show inter");
    ads->ShowInterstitial(
        [](bool shown) {
            engine::Log::Info("Was interstitial succesfu? " +
                              engine::NumberText::FormatBool(shown));
            // Loads the next one whether or not this one was shown, and asks for the facade again
            // because the callback captures nothing.
            if (ToolAdsManager* facade = Varnox::Ads()) facade->LoadInterstitial();
        },
        kInterstitialPlacement);
}
