/*
 * Turns a current value and a maximum into an image's fill, recomputed on each Update, so writing
 * the two fields is enough to move the bar.
 */
#include "services/widgets/ProgressBar.h"

#include <cmath>

#include "engine/core/Log.h"

float ProgressBar::PorcentajeLlenado() const {
    const engine::ui::Image* fill = _mascara.get();
    return fill ? fill->fillAmount() : 0.0f;
}

void ProgressBar::ActualizarProgressBar(float percent) {
    if (engine::ui::Image* fill = _mascara.get()) fill->SetFillAmount(percent);
}

float ProgressBar::FillFraction() const {
    if (_valorMaximo == 0) return 0;
    float fraction = _valorActual / _valorMaximo;
    // 3 over 10 passes as 0.3; a NaN or infinite quotient becomes 0.
    return std::isfinite(fraction) ? fraction : 0.0f;
}

void ProgressBar::Start() {
    if (!_mascara) engine::Log::Error("_mascara es NULL :: Asignar en el inspector");
}

void ProgressBar::Update() {
    ActualizarProgressBar(FillFraction());
}
