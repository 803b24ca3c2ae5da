#pragma once
// The seconds label of a mini-game's timer: the whole seconds left, every
// frame, unless a panel lies over the bubble game.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class ProgressBarTiempoDeJuego;

class SegundosJuego : public engine::Component {
    ENGINE_COMPONENT("SegundosJuego")
public:
    engine::Ref<ProgressBarTiempoDeJuego> _progressBarTiempoDeJuego;  // set by the scene
    engine::Ref<engine::ui::Text> _segundosJuegoText;

protected:
    void Start() override;
    void Update() override;
};
