/*
 * Writes the timer's seconds into the text on the same object each frame.
 */
#include "games/bubbles/SegundosJuego.h"

#include "engine/core/NumberText.h"
#include "games/bubbles/GameplayManager.h"
#include "games/bubbles/ProgressBarTiempoDeJuego.h"

void SegundosJuego::Start() {
    _segundosJuegoText = GetComponent<engine::ui::Text>();
}

void SegundosJuego::Update() {
    // The balloon scene has no bubble-game controller: nothing covers its game.
    GameplayManager* game = GameplayManager::Instance();
    // The flag freezes only the label. The timer follows GameplayActivo instead, so the number can
    // jump when the panel closes.
    if (game && game->OtrosPanelesActivos()) return;
    ProgressBarTiempoDeJuego* bar = _progressBarTiempoDeJuego.get();
    engine::ui::Text* label = _segundosJuegoText.get();
    if (!bar || !label) return;
    label->text = engine::NumberText::FormatInt(bar->ObtenerSegundosRestantes());
}
