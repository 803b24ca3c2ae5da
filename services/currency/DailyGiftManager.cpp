/*
 * Holds the last opening time and passes it with the wait to ChestClock, which does the time
 * arithmetic. Start must load the value first, since lastChestOpen is 0 until then.
 */
#include "services/currency/DailyGiftManager.h"

#include "engine/scene/World.h"
#include "framework/core/Varnox.h"
#include "services/currency/ChestClock.h"
#include "services/neighbours/AdManager.h"

void DailyGiftManager::Awake() {
    if (!Registration::Claim(this)) engine::Object::Destroy(gameObject());
}

void DailyGiftManager::Start() {
    if (Registration::Get() != this) return;  // a duplicate on its way out
    lastChestOpen = ChestClock::LoadLastOpening();
}

bool DailyGiftManager::isChestReady() const {
    return ChestClock::IsReady(lastChestOpen, msToWait);
}

std::string DailyGiftManager::TimeLeft() const {
    return ChestClock::CountdownText(ChestClock::SecondsLeft(lastChestOpen, msToWait));
}

void DailyGiftManager::ActualizarUltimoCofre() {
    // The returned time replaces the held one, so isChestReady and TimeLeft count from the new
    // opening without another load.
    lastChestOpen = ChestClock::RecordOpening();
    FreeChest = false;
}

void DailyGiftManager::TestInterstitial() {
    if (!Quorlin::VarnoxFramework::Varnox::Ads()) return;
    if (AdManager* ads = AdManager::Instance()) ads->showInterstitial();
}
