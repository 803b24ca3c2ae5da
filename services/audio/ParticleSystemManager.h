/*
 * Holds one reusable particle system for each named effect, so asking for the same effect at two
 * places in turn moves a single system instead of creating a second. Callers such as
 * TouchingController reach it through the singleton and call the show methods.
 */
#pragma once
// The scene's named particle effects (confetti, stars, sparkles, coins...),
// played where the game asks. Positions are world positions.

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "framework/core/Singleton.h"

namespace engine {
class ParticleSystem;
}
namespace engine::ui {
class RectTransform;
}

class ParticleSystemManager : public Quorlin::VarnoxFramework::Singleton<ParticleSystemManager> {
    ENGINE_COMPONENT("ParticleSystemManager")

    using Effect = engine::Ref<engine::ParticleSystem>;

    // Each reference may be left unset, in which case showing that effect does nothing.
    Effect particulasConfeti, particulasEstrella, particulasDestellos, particulasEstrellasCompra,
        particulasTouch, particulasCambiarRopa, particulasFireworks, estrellas, plusOne, monedas;
    engine::Ref<engine::ui::RectTransform> rectCambioRopa;

    void mostrarConfetti();
    // Only the confetti and the star effect played in place have a stop method.
    void detenerConfetti();
    void mostrarEstrellas();
    void detenerEstrellas();
    void mostrarEstrellas(engine::Vector3 position);
    void mostrarDestellos(engine::Vector3 position);
    void mostrarEstrellaCompra(engine::Vector3 position);
    void mostrarParticulasTouch(engine::Vector3 position);
    void mostrarMonedas(engine::Vector3 position);
    void mostrarPlusOne(float x, float y);
    void mostrarFireworks();
    void mostrarParticulasCambiarRopa() {}

private:
    // The helpers are static because they work only on the effect passed in.
    static void PlayAt(const Effect& effect, engine::Vector3 position);
    static void Play(const Effect& effect);
    static void Stop(const Effect& effect);
};
