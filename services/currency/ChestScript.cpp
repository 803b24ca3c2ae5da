/*
 * Drives one chest's price and countdown from the last opening kept by ChestClock. Start loads
 * that time, Update refreshes price and text while Freechest is false, and clickButton restarts
 * the wait.
 */
#include "services/currency/ChestScript.h"

#include "engine/scene/World.h"
#include "services/currency/ChestClock.h"

void ChestScript::Awake() {
    if (!Registration::Claim(this)) engine::Object::Destroy(gameObject());
}

void ChestScript::Start() {
    if (Registration::Get() != this) return;  // a duplicate on its way out
    lastChestOpen = ChestClock::LoadLastOpening();
    // A chest that is already ready keeps Freechest true, so Update leaves its price at 0.
    if (!isChestReady()) Freechest = false;
}

void ChestScript::Update() {
    if (Freechest || Registration::Get() != this) return;
    float secondsLeft = ChestClock::SecondsLeft(lastChestOpen, msToWait);
    // Exactly 0 seconds left still counts as waiting, as in IsReady.
    if (secondsLeft < 0) {
        precioReal = 0;
        return;
    }
    precioReal = kWaitingPrice;
    if (engine::ui::Text* text = chestTimer.get()) {
        text->text = ChestClock::CountdownText(secondsLeft);
    }
}

bool ChestScript::isChestReady() const {
    return ChestClock::IsReady(lastChestOpen, msToWait);
}

void ChestScript::clickButton() {
    lastChestOpen = ChestClock::RecordOpening();
    Freechest = false;
}
