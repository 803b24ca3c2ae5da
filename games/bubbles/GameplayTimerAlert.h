#pragma once
// The bubble game's ready badge in another scene: fires once per scene load,
// as soon as some unlocked world can be played again.

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class GameplayTimerAlert : public engine::Component {
    ENGINE_COMPONENT("GameplayTimerAlert")
public:
    static constexpr double kPasoConsulta = 2;

    uint64_t ultimoRestart = 0;
    std::vector<uint64_t> lastGameplayTimers;
    float msToWait = 60000;
    double waitBtwnUpdates = kPasoConsulta;
    engine::Event<> GameplayReady;

    bool isAtLeastOneTimerReady() const;

protected:
    void Start() override;

private:
    engine::Routine Consultar();
};
