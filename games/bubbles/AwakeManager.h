#pragma once
// A world's rest after each bubble game: per world a stored ready flag and
// the stored time of its last game. While the rest runs no game starts, the
// countdown is redrawn every 0.5 s and the mascot sleeps; a video or a price
// in stars ends it at once.

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneInstance.h"

class AwakeManager : public engine::Component {
    ENGINE_COMPONENT("AwakeManager")
public:
    static constexpr double kPasoConteo = 0.5;
    static constexpr const char* kReiniciado = "Restarted Cold Down successfully!";

    uint64_t ultimoGameplay = 0;
    float msToWait = 60000;
    static constexpr float msToWait2 = 60000;
    double waitBtwnUpdates = kPasoConteo;
    int counter = 0;
    bool isWaitTime = true;
    bool gameplayReady = false;
    std::string nombreMundo;
    std::string nombreMundoAnterior;
    bool cambioMundo = false;
    int precioColdDownCat = 10;  // stars; set by the scene
    // The new value of isWaitTime (true: the mascot sleeps).
    engine::Event<bool> ThingHappened;

    static AwakeManager* Instance() { return Registration::Get(); }
    bool IsWaitTime() const { return isWaitTime; }

    void CambioMundo();
    void cambiarNombreMundo(const std::string& nombre);
    void ActivarGameplay();
    void EmpezarConteo();
    bool isGameplayReady() const;
    float GetTimeLeft() const;
    std::string GetTimeLeft(uint64_t ultimoAnuncioVisto) const;
    std::string ObtenerSegundoEspera() const { return "Time left: " + GetTimeLeft(0); }
    void ColocarSEgundosEspera();
    void EstablecerTiempoEspera();
    void SetGamePlay(bool ready);
    void AbrirPanelReinicarPorAd();
    void verAd();
    void ComprarColdDown();
    void PutToSleepTofflin(bool wakeUp) { ThingHappened.Invoke(wakeUp); }

protected:
    void Awake() override;
    void Start() override;

private:
    using Registration = engine::SceneInstance<AwakeManager, engine::Wins::First>;
    engine::RoutineId conteo_ = 0;

    engine::Routine Conteo();
};
