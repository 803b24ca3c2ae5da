#pragma once
// The target: one of the cycle's bubbles, picked at random, lends its kind's
// picture to the target image.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class ObjetivoJuego : public engine::Component {
    ENGINE_COMPONENT("ObjetivoJuego")
public:
    engine::Ref<engine::GameObject> _objetivo;  // the image the tap test reads

    void EstablecerObjetivo();
    // Takes a new cycle's bubbles and picks the target among them.
    void CambiarObjetivo(std::vector<engine::Ref<engine::GameObject>> burbujas);

private:
    std::vector<engine::Ref<engine::GameObject>> _burbujas;
};
