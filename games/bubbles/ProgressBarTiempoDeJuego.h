#pragma once
// The game timer both mini-games share. It counts up to or down from the
// game length on the physics step while its game runs, and reports the end
// once. The active scene's name picks the game: a name with "Gameplay" is the
// bubble game, any other the balloon game.

#include <cstdint>

#include "services/widgets/ProgressBar.h"

class ProgressBarTiempoDeJuego : public ProgressBar {
    ENGINE_COMPONENT("ProgressBarTiempoDeJuego")
public:
    enum class TipoTiempoDeJuego : int32_t { Progresivo = 0, Regresivo = 1 };

    bool _semaforo = false;
    TipoTiempoDeJuego tipoTiempoDeJuego = TipoTiempoDeJuego::Regresivo;
    bool esminiJuegoBurbujas = true;

    void TiempoMaximoAlcanzado();
    // The value shown as whole seconds, rounded up.
    int ObtenerSegundosRestantes() const;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    bool JuegoCorriendo() const;
};
