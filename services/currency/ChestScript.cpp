#include "services/currency/ChestScript.h"

#include "engine/scene/World.h"
#include "services/currency/ChestClock.h"

void ChestScript::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void ChestScript::Start() {
    if (Instance.get() != this) return;  // a duplicate on its way out
    lastChestOpen = ChestClock::LoadLastOpening();
    if (!isChestReady()) Freechest = false;
}

void ChestScript::Update() {
    if (Freechest || Instance.get() != this) return;
    float secondsLeft = ChestClock::SecondsLeft(lastChestOpen, msToWait);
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
