/*
 * Runs two flows over state kept in this object. An offer stores its kind in selectedType, and
 * VerAd and SuccesfulWatchedAd read it later, so the kind selected last is the one checked and
 * paid. The kind's owner is looked up again at each step rather than kept, since it depends on the
 * scene. Interstitials go their own way: a counter per type decides when one is due, and a
 * coroutine shows it after a delay.
 */
#include "games/adrewards/GameAdManager.h"

#include <string>

#include "dressup/shops/UIManagerStore.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "services/audio/AudioManager.h"
#include "services/localisation/IDIOMA.h"
#include "services/widgets/UIControllerAdPanel.h"

namespace {

std::string Name(typeOfAd kind) {
    return std::string(TypeOfAdName(kind));
}

std::string RewardedText(int index) {
    return IDIOMA::GetTextoTraducido(typeText::Rewardedad, index);
}

// The toast shown when a kind's pre-check refuses; -1: the owner shows its own.
int RefusalText(typeOfAd kind) {
    switch (kind) {
        case typeOfAd::RandomItemClothing:
        case typeOfAd::RandomItemFurniture:
            return AdManager::kNoItemsText;
        case typeOfAd::RestartColdDownFurniture:
        case typeOfAd::RestartColdDownClothing:
            return AdManager::kStoreAlreadyRestartedText;
        case typeOfAd::RestartColdDownCat:
            return AdManager::kColdAlreadyRestartedText;
        default:
            return -1;
    }
}

}  // namespace

void GameAdManager::Init() {
    // The counters and the selected kind live in this object, so they must outlast the scene
    // reloads that they count.
    engine::Object::DontDestroyOnLoad(gameObject());
}

void GameAdManager::AbrirOferta(typeOfAd kind, int titleText) {
    // Stored before the checks below, so an offer that is refused still replaces the earlier
    // selection; PuedeVerAd repeats the owner check when the video is asked for.
    selectedType = kind;
    const AdOwner* owner = DuenoEnEscena(kind);
    if (!owner) {
        engine::Log::Warning("AdManager: nothing in this scene pays for " + Name(kind) +
                             ", so it is not offered");
        return;
    }
    UIManagerStore* panel = UIManagerStore::InstanceOrNull();
    if (!panel) {
        engine::Log::Warning("AdManager: no watch-an-ad panel in this scene for " + Name(kind));
        return;
    }
    // The waiting text is optional; without it the panel opens with an empty body.
    std::string body = owner->textoEspera ? owner->textoEspera() : std::string();
    panel->abrirPanelComprarAd(RewardedText(titleText), body, kind);
}

void GameAdManager::AbrirPanelItemRandom(bool EsClothing) {
    AbrirOferta(EsClothing ? typeOfAd::RandomItemClothing : typeOfAd::RandomItemFurniture,
                kTitleRandomItemText);
}

void GameAdManager::abrirPanelColdDown(bool EsClothing) {
    AbrirOferta(EsClothing ? typeOfAd::RestartColdDownClothing : typeOfAd::RestartColdDownFurniture,
                kTitleRestockText);
}

void GameAdManager::abrirPanelColdDownCat() {
    AbrirOferta(typeOfAd::RestartColdDownCat, kTitleRestockText);
}

void GameAdManager::AbrirPanelCurrencyPerAd(bool EsPremiumCurrency) {
    AbrirOferta(
        EsPremiumCurrency ? typeOfAd::PremiumCurrencyPerAd : typeOfAd::StandardCurrencyPerAd,
        EsPremiumCurrency ? kTitleStarsText : kTitleHeartsText);
}

bool GameAdManager::PuedeVerAd(typeOfAd kind) {
    if (kind == typeOfAd::DoubleCoinDailyReward) return true;  // paid by the dispatcher itself
    const AdOwner* owner = DuenoEnEscena(kind);
    if (!owner) {
        engine::Log::Warning("AdManager: nothing in this scene pays for " + Name(kind) +
                             ", so no video is shown");
        return false;
    }
    // The pre-check is optional too: an owner that sets none accepts the request.
    if (!owner->puedeVerAd || owner->puedeVerAd()) return true;
    if (int text = RefusalText(kind); text >= 0) Toast(text);
    return false;
}

void GameAdManager::VerAd() {
    // SelectedItem stands for no video here, and the payment below skips it as well.
    if (selectedType == typeOfAd::SelectedItem) return;
    if (!PuedeVerAd(selectedType)) return;
    StartCoroutine(MostrarVideo());
}

void GameAdManager::SuccesfulWatchedAd(Quorlin::VarnoxFramework::PlacementReward, bool successful) {
    // Closed before the result is looked at, so an unfinished video ends the offer too.
    if (UIManagerStore* panel = UIManagerStore::InstanceOrNull()) panel->cerrarPanelComprarPorAd();
    if (!successful) {
        Toast(kVideoNotFinishedText);
        return;
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->surprise();
    // Stays empty unless an owner's pagar returns a text; the report at the end is sent either
    // way.
    std::string item;
    if (selectedType == typeOfAd::DoubleCoinDailyReward) {
        ObtenerCoinsDobles();
    } else if (selectedType != typeOfAd::SelectedItem) {
        const AdOwner* owner = DuenoEnEscena(selectedType);
        if (owner && owner->pagar) {
            item = owner->pagar();
        } else {
            engine::Log::Warning("AdManager: nothing in this scene pays for " + Name(selectedType) +
                                 "; the video is not rewarded");
        }
    }
    EnviarAdVisto(item);
}

int GameAdManager::GetCounterGameplayForAds(TypeInter type) const {
    return type == TypeInter::Gameplay ? gameplayCurrentCounter : dressupCurrentcounter;
}

int GameAdManager::GetMaxCounterGameplayForAds(TypeInter type) const {
    return type == TypeInter::Gameplay ? gameplayMaxCounter : dressupMaxCounter;
}

void GameAdManager::showInterstitialPerNumber(TypeInter type) {
    bool show = false;
    switch (type) {
        case TypeInter::Gameplay:
            // Gameplay and Dressup are only compared here; their counters are raised beforehand
            // through the IncreaseCounter methods.
            show = gameplayCurrentCounter == gameplayMaxCounter;
            if (show) gameplayCurrentCounter = 0;
            break;
        case TypeInter::Dressup:
            show = dressupCurrentcounter == dressupMaxCounter;
            if (show) dressupCurrentcounter = 0;
            break;
        case TypeInter::Merge:
            // Merge counts its own requests, and the test is "greater than": with a maximum of 10,
            // the first ten calls show nothing, and the eleventh shows one and starts again from
            // 0.
            show = ++mergeCurrentCounter > mergeMaxCounter;
            if (show) mergeCurrentCounter = 0;
            break;
    }
    // The counter is already back at 0 here, so the count towards the next interstitial runs on
    // during the wait.
    if (show) StartCoroutine(MostrarInterstitial());
}

engine::Routine GameAdManager::MostrarInterstitial() {
    engine::Log::Info("trying to load interstitial");
    UIControllerAdPanel* overlay = UIControllerAdPanel::Instance();
    if (overlay) overlay->abrirPanelLoadingAd();
    co_await engine::WaitForSeconds(adTimer);
    // Looked up again after the wait, since the scene and its overlay may have gone meanwhile. The
    // interstitial is asked for with or without an overlay.
    if ((overlay = UIControllerAdPanel::InstanceOrNull())) overlay->cerrarPanelLoadingAd();
    showInterstitial();
}
