/*
 * Advances the game clock on each physics step and ends the running mini-game when the limit is
 * reached. Start chooses the starting value and the game; JuegoCorriendo then asks that game's
 * controller whether time may pass.
 */
#include "games/bubbles/ProgressBarTiempoDeJuego.h"

#include <cmath>

#include "engine/app/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "games/balloons/Cat.h"
#include "games/bubbles/GameplayManager.h"

void ProgressBarTiempoDeJuego::Start() {
    ProgressBar::Start();
    // Set after the base Start so that this starting value is the one that stands.
    _valorActual = tipoTiempoDeJuego == TipoTiempoDeJuego::Progresivo ? 0.0f : _valorMaximo;
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    esminiJuegoBurbujas = active && active->name().find("Gameplay") != std::string::npos;
}

bool ProgressBarTiempoDeJuego::JuegoCorriendo() const {
    if (esminiJuegoBurbujas) {
        GameplayManager* game = GameplayManager::Instance();
        return game && game->GameplayActivo();
    }
    Cat* cat = Cat::Instance();
    return cat && !cat->PrimerTouch() && cat->ActiveGameplay;
}

void ProgressBarTiempoDeJuego::FixedUpdate() {
    if (!JuegoCorriendo()) return;
    float step = static_cast<float>(engine::Time::fixedDeltaTime);
    if (tipoTiempoDeJuego == TipoTiempoDeJuego::Regresivo) {
        // The end is reported on the step after the limit is crossed, so the value can dip
        // slightly below zero first.
        if (_valorActual > 0)
            _valorActual -= step;
        else
            TiempoMaximoAlcanzado();
    } else {
        if (_valorActual < _valorMaximo)
            _valorActual += step;
        else
            TiempoMaximoAlcanzado();
    }
}

void ProgressBarTiempoDeJuego::TiempoMaximoAlcanzado() {
    // FixedUpdate keeps calling this while the game still counts as running; the flag lets only
    // the first call through.
    if (_semaforo) return;
    _semaforo = true;
    if (esminiJuegoBurbujas) {
        if (GameplayManager* game = GameplayManager::Instance()) game->FinalizarJuego();
    } else if (Cat* cat = Cat::Instance()) {
        cat->FinalizarGameplayMinijuego();
    }
}

int ProgressBarTiempoDeJuego::ObtenerSegundosRestantes() const {
    // 59.98 shows as 60, and 0 appears only once the time is used up.
    return static_cast<int>(std::ceil(_valorActual));
}
