#pragma once
// The floating cat of the balloon game: steered sideways toward the finger,
// it catches coins and diamonds, and each flame pops one of its balloons.
// The game ends with the last balloon or when the timer runs out.

#include <vector>

#include "engine/physics/ContactHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneInstance.h"

class Spawner;

class Cat : public engine::Component, public engine::physics::ContactHandler {
    ENGINE_COMPONENT("Cat")
public:
    static constexpr double kOcultarGlobo = 0.25;
    static constexpr const char* kTagGlobo = "HiloGlobo";

    float speed = 5;
    std::vector<engine::Ref<engine::GameObject>> listaGlobos;
    int monedas = 0;
    int diamantes = 0;
    engine::Ref<Spawner> spawn;  // set by the scene
    float velocity = 0;
    float screenCenterX = 0, startingPositionY = 0;
    engine::Vector3 screenSize;
    float halfColliderSize = 0;
    bool ActiveGameplay = true;
    bool primerTouch = true;
    int aumento = 20;

    static Cat* Instance() { return Registration::Get(); }
    bool PrimerTouch() const { return primerTouch; }

    void PermanecerDentroDeLimites();
    void ReventarGlobo();
    engine::Routine RutinaOcultarGlobo(int i);
    void FinalizarGameplayMinijuego();
    void OnTriggerEnter2D(engine::physics::Collider2D* other) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    using Registration = engine::SceneInstance<Cat, engine::Wins::First>;
};
