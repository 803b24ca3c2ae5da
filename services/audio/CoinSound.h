#pragma once
// A coin sound bound to an animation or a control. It plays whatever the
// sound switch says: the coin animations carry their own sound.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioSource;
}

class CoinSound : public engine::Component {
    ENGINE_COMPONENT("CoinSound")

    engine::Ref<engine::AudioSource> moneda;

    void SonidoMoneda();
};
