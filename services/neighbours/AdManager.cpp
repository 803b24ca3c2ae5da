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

namespace {

using Quorlin::VarnoxFramework::ToolAdsManager;
using Quorlin::VarnoxFramework::Varnox;

void Toast(int rewardedAdText) {
    if (auto* toast = UIControllerPanelWarning::Instance()) {
        toast->abrirWarningPanel(IDIOMA::GetTextoTraducido(typeText::Rewardedad, rewardedAdText));
    }
}

}  // namespace

void AdManager::Start() {
    if (ToolAdsManager* ads = Varnox::Ads()) ads->LoadInterstitial();
}

void AdManager::VerAdCoin(int cantidad, CoinType moneda) {
    amount = cantidad;
    coin = moneda;
    if (selectedType == typeOfAd::DoubleCoins || selectedType == typeOfAd::DoubleCoinDailyReward) {
        StartCoroutine(MostrarVideo(selectedType));
    }
}

engine::Routine AdManager::MostrarVideo(typeOfAd kind) {
    UIControllerAdPanel* overlay = UIControllerAdPanel::Instance();
    if (overlay) overlay->abrirPanelLoadingAd();
    co_await engine::WaitForSeconds(adTimer);
    if ((overlay = UIControllerAdPanel::InstanceOrNull())) overlay->cerrarPanelLoadingAd();
    ToolAdsManager* ads = Varnox::Ads();
    if (!ads) {
        engine::Log::Warning("AdManager: no ad facade, so no video can be shown");
        Toast(kFailedToLoadText);
        co_return;
    }
    engine::Ref<AdManager> self(this);
    ads->ShowVideoAd(
        [self, kind](const Quorlin::VarnoxFramework::PlacementReward&, bool completed) {
            if (AdManager* manager = self.get()) manager->VideoTerminado(kind, completed);
        },
        std::string(TypeOfAdName(kind)));
}

void AdManager::VideoTerminado(typeOfAd kind, bool completed) {
    if (!completed) {
        Toast(kVideoNotFinishedText);
        return;
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->surprise();
    if (kind == typeOfAd::DoubleCoinDailyReward) {
        if (CurrencyManager* currency = CurrencyManager::Instance())
            currency->AddCoins(amount, coin);
    }
    Quorlin::VarnoxFramework::QXAnalyticsAdapter::SendEvent(
        "Ad_watched",
        {{"Item_ID", ""}, {"itmCategory", ""}, {"Ad_Type", std::string(TypeOfAdName(kind))}});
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
            if (ToolAdsManager* facade = Varnox::Ads()) facade->LoadInterstitial();
        },
        kInterstitialPlacement);
}
