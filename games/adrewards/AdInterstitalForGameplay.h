#pragma once
// Placed in a scene, asks for an interstitial as the scene starts when its
// counter has reached its maximum (the bubble game: after a restart from the
// result panel reloaded the scene).

#include <cstdint>

#include "engine/scene/Component.h"
#include "services/neighbours/typeOfAd.h"

class AdInterstitalForGameplay : public engine::Component {
    ENGINE_COMPONENT("AdInterstitalForGameplay")
public:
    TypeInter myType = TypeInter::Gameplay;
    // Copies taken as the scene starts.
    int32_t currentCounter = 0;
    int32_t maxCurrentCounter = 0;

protected:
    void Start() override;
};
