/*
 * Lets one touch start the box's opening and passes the opened gift on to GiftManager.
 * wasNotTouched is the gate: the first touch clears it, and later ones get only the error sound.
 */
#include "services/progression/GiftBoxConfettiController.h"

#include "engine/anim/Animator.h"
#include "services/audio/AudioManager.h"
#include "services/neighbours/GiftManager.h"

namespace {

void Trigger(engine::Component* owner, const char* name) {
    if (auto* animator = owner->GetComponent<engine::Animator>()) animator->SetTrigger(name);
}

}  // namespace

void GiftBoxConfettiController::OnEnable() {
    // Each enable resets the animation but not wasNotTouched, so a box shown again still needs
    // setNotTouchedYet.
    Trigger(this, "isResetting");
}

void GiftBoxConfettiController::touchGift() {
    if (!wasNotTouched) {
        if (AudioManager* audio = AudioManager::Instance()) audio->sonidoBurbujaErronea();
        return;
    }
    Trigger(this, "isGift");
    wasNotTouched = false;
}

void GiftBoxConfettiController::PlayConfeti() {
    if (engine::ParticleSystem* confetti = myConfetti.get()) confetti->Play();
}

void GiftBoxConfettiController::abrirRegalo() {
    if (GiftManager* gifts = GiftManager::Instance()) gifts->AbrirRegaloObtenidoItem();
}
