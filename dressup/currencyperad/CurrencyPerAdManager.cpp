/*
 * Hands the ad dispatcher two callbacks per currency, one that checks and counts the allowance and
 * one that pays. Each currency has its own timer, loaded in Start from stored data and written
 * back after every check, so the count outlasts the session. The check has to come before the
 * reward, because paying doesn't look at the timer.
 */
#include "dressup/currencyperad/CurrencyPerAdManager.h"

#include <string>

#include "data/smallvalues/ManejadorDatos.h"
#include "engine/core/NumberText.h"
#include "services/currency/CurrencyManager.h"
#include "services/neighbours/AdManager.h"
#include "services/widgets/UIControllerPanelWarning.h"

void CurrencyPerAdManager::Init() {
    for (bool premium : {true, false}) {
        AdManager::RegistrarDueno(
            premium ? typeOfAd::PremiumCurrencyPerAd : typeOfAd::StandardCurrencyPerAd, *this,
            {.puedeVerAd = [this, premium] { return isCurrencyPerAdAvailable(premium); },
             .pagar =
                 [this, premium] {
                     GetCurrencyReward(premium);
                     return std::string();
                 }});
    }
}

void CurrencyPerAdManager::Start() {
    _heartsTimer = RecoverTimer(CoinType::StandardCurrency);
    _starsTimer = RecoverTimer(CoinType::PremiumCurrency);
}

void CurrencyPerAdManager::AbrirPanelCurrencyPerAd(bool EsPremiumCurrency) {
    if (AdManager* ads = AdManager::Instance()) ads->AbrirPanelCurrencyPerAd(EsPremiumCurrency);
}

bool CurrencyPerAdManager::isCurrencyPerAdAvailable(bool isPremium) {
    CurrencyPerAdTimer& timer = Timer(isPremium);
    // Asking also counts a use, so this isn't a plain query and shouldn't be called just to
    // refresh a display. The timer is stored after the count and on refusal too.
    bool counted = timer.DoesTimerHasUsagesAvailable();
    updateTimer(isPremium);
    if (counted) return true;
    if (auto* toast = UIControllerPanelWarning::Instance()) {
        toast->abrirWarningPanel(std::string(NO_MORE_ADS_AVAILABLE) + ": " +
                                 engine::NumberText::FormatFloat(timer.GetTimeLeft()));
    }
    return false;
}

void CurrencyPerAdManager::GetCurrencyReward(bool isPremium) {
    CurrencyManager* currency = CurrencyManager::Instance();
    if (!currency) return;
    if (isPremium) {
        currency->AddCoins(_amountOfStartsPer, CoinType::PremiumCurrency);
    } else {
        currency->AddCoins(_amountOfHeartsPer, CoinType::StandardCurrency);
    }
}

CurrencyPerAdTimer CurrencyPerAdManager::RecoverTimer(CoinType coin) {
    // A stored timer wins over the scene's settings, so changed limits or cool-down reach only a
    // currency with nothing stored.
    if (auto stored = ManejadorDatos::Instance().obtenerTiempoEsperaVerAd(coin)) return *stored;
    int32_t limit =
        coin == CoinType::PremiumCurrency ? _totalTimesAvailableStar : _totalTimesAvailableHeart;
    CurrencyPerAdTimer timer(_TotalTime, limit, coin);
    ManejadorDatos::Instance().actualizarTiempoEsperaVerAd(coin, timer);
    return timer;
}

void CurrencyPerAdManager::updateTimer(bool isPremium) {
    CoinType coin = isPremium ? CoinType::PremiumCurrency : CoinType::StandardCurrency;
    ManejadorDatos::Instance().actualizarTiempoEsperaVerAd(coin, Timer(isPremium));
}
