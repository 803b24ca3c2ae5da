/*
 * Copies both counters before asking, because the request sets the manager's own counter back to
 * zero when it is due.
 */
#include "games/adrewards/AdInterstitalForGameplay.h"

#include "services/neighbours/AdManager.h"

void AdInterstitalForGameplay::Start() {
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    currentCounter = ads->GetCounterGameplayForAds(myType);
    maxCurrentCounter = ads->GetMaxCounterGameplayForAds(myType);
    if (currentCounter == maxCurrentCounter) ads->showInterstitialPerNumber(myType);
}
