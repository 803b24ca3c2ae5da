#pragma once
// The bubble game's gift box of an item prize: touched once it opens
// ("isGift"), and its opening animation plays the confetti and opens the
// gift through the gift manager. setNotTouchedYet arms it again.

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class GiftBoxConfettiController : public engine::Component {
    ENGINE_COMPONENT("GiftBoxConfettiController")
public:
    engine::Ref<engine::ParticleSystem> myConfetti;  // set by the scene
    bool wasNotTouched = true;

    void touchGift();
    void abrirRegalo();
    void PlayConfeti();
    void setNotTouchedYet() { wasNotTouched = true; }

protected:
    void OnEnable() override;
};
