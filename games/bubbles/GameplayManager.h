#pragma once
// The bubble game's controller: waits for the tap that starts a game, then
// pops the bubbles the player taps (matching the target, or paying a heart
// or a star), starts the next cycle when no target bubble is left, and ends
// the game when the timer says so. One per scene load.

#include "engine/core/Event.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneInstance.h"
#include "services/audio/OtrosPanelesActivosHolder.h"

class ObjetivoJuego;
class ProgressBarRecompenza;
class ProgressBarTiempoDeJuego;
class SpawnerBurbujas;

class GameplayManager : public engine::Component, public OtrosPanelesActivosHolder {
    ENGINE_COMPONENT("GameplayManager")
public:
    static constexpr double kDestruirBurbujaSegundos = 0.2;
    static constexpr double kNuevoCicloSegundos = 0.2;
    static constexpr const char* kTipoJuego = "Gameplay_Loop";

    // Set by the scene.
    engine::Ref<engine::GameObject> _objetivo;
    engine::Ref<SpawnerBurbujas> _spawner;
    engine::Ref<ProgressBarTiempoDeJuego> _progressBarTiempoDeJuego;
    engine::Ref<ProgressBarRecompenza> _progressBarRecompenza;

    engine::Ref<ObjetivoJuego> _objetivoJuego;
    bool _gameplayActivo = false;
    bool _otrosPanelesActivos = false;
    // The game ended with this many gifts won.
    engine::Event<int> ThingHappened;

    static GameplayManager* Instance() { return Registration::Get(); }
    bool GameplayActivo() const { return _gameplayActivo; }
    void GameplayActivo(bool value) { _gameplayActivo = value; }
    bool OtrosPanelesActivos() const { return _otrosPanelesActivos; }
    void OtrosPanelesActivos(bool value) { _otrosPanelesActivos = value; }
    void SetOtrosPanelesActivos(bool value) override { _otrosPanelesActivos = value; }
    SpawnerBurbujas* Spawner() const { return _spawner.get(); }

    void FinalizarJuego();
    engine::physics::RaycastHit2D DetectarObjetoGolpeado(engine::Vector2 origen,
                                                         engine::Vector2 direccion);
    void DeterminarTipoDeBurbujaGolpeada(const engine::physics::RaycastHit2D& hit);
    void NuevoCicloSpawn();
    void AvisarDeCantidadRegalos(int cantidad) { ThingHappened.Invoke(cantidad); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    using Registration = engine::SceneInstance<GameplayManager, engine::Wins::First>;

    void EsperarInicio();
    void Jugar();
    void Reventar(engine::GameObject* bubble);
};
