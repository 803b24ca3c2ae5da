/*
 * Advances a looping bar; pausing keeps its value, and overshoot past the maximum is dropped.
 */
#include "games/merge/ProgressBarCargasSpawn.h"

#include "engine/core/Time.h"

void ProgressBarCargasSpawn::FixedUpdate() {
    if (!IniciarConteoCargas) return;
    _valorActual += static_cast<float>(engine::Time::deltaTime);
    if (_valorActual >= _valorMaximo) _valorActual = 0;
}
