#pragma once
// Puts the four walls that keep the bubbles in onto the play area's layout,
// so they follow it on any screen, then wakes the spawner.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

class BounceArea : public engine::Component {
    ENGINE_COMPONENT("BounceArea")
public:
    static constexpr const char* kNombreArea = "AreaJuego";

    // Set by the scene.
    engine::Ref<engine::GameObject> _limiteArriba, _limiteAbajo, _limiteIzquierda, _limiteDerecha;
    engine::Ref<engine::GameObject> _areaJuego;
    engine::Ref<engine::GameObject> _spawner;
    std::vector<engine::Ref<engine::ui::RectTransform>> _limitesAreaJuego;

    void EscalarLimites();
    void ActivarSpawner();

protected:
    void Start() override;
};
