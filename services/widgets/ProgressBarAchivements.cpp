/*
 * Stores integer progress in the base bar's float fields, which the next Update turns into the
 * fill, and rewrites the counter label at once.
 */
#include "services/widgets/ProgressBarAchivements.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

void ProgressBarAchivements::Awake() {
    if (!progresoText) engine::Log::Error("progresoText es NULL :: Asignar en el inspector");
}

void ProgressBarAchivements::SetProgresoMaximo(int progresoMaximo) {
    // Either setter rewrites the whole label, so between the two calls it pairs one new number
    // with one old.
    _valorMaximo = static_cast<float>(progresoMaximo);
    ActualizarProgresoText();
}

void ProgressBarAchivements::SetProgresoActual(int progresoActual) {
    _valorActual = static_cast<float>(progresoActual);
    ActualizarProgresoText();
}

void ProgressBarAchivements::ActualizarProgresoText() {
    engine::ui::Text* label = progresoText.get();
    if (!label) return;  // reported once, on creation
    label->text = engine::NumberText::FormatFloat(_valorActual) + "/" +
                  engine::NumberText::FormatFloat(_valorMaximo);
}
