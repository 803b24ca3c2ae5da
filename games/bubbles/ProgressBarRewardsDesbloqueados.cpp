/*
 * Shows how many of the displayed world's items have been won, as a fill and a label. The numbers
 * are read from SeleccionMundoManager each time the component is enabled and each time the chooser
 * announces another world. Without a chooser the bar keeps what it last showed.
 */
#include "games/bubbles/ProgressBarRewardsDesbloqueados.h"

#include "data/smallvalues/ManejadorDatos.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "games/bubbles/SeleccionMundoManager.h"

void ProgressBarRewardsDesbloqueados::Start() {
    _nombreMundoActual = ManejadorDatos::Instance().ObtenerNombreMundoActual();
    if (!_relleno) engine::Log::Error("_relleno es NULL :: Asignar en el inspector");
    if (!_rewardsDesbloqueadosText)
        engine::Log::Error("_rewardsDesbloqueadosText es NULL :: Asignar en el inspector");
    if (SeleccionMundoManager* chooser = SeleccionMundoManager::InstanceOrNull())
        chooser->cambioMundo.Add(Lifetime(), [this](const std::string& n) { cambiarMundo(n); });
}

void ProgressBarRewardsDesbloqueados::OnEnable() {
    actualizarRelleno();
}

// The announced name isn't needed: the chooser sets its current world before it fires cambioMundo,
// so reading it back gives the new one.
void ProgressBarRewardsDesbloqueados::cambiarMundo(const std::string&) {
    actualizarRelleno();
}

void ProgressBarRewardsDesbloqueados::actualizarRelleno() {
    SeleccionMundoManager* chooser = SeleccionMundoManager::InstanceOrNull();
    if (!chooser) return;
    Mundo shown = chooser->ObtenerMundoActual();
    _nombreMundoActual = TextOrEmpty(shown._nombre);
    _valorMaximo = static_cast<float>(shown._totalItems);
    _valorActual = static_cast<float>(shown._unlockedItems);
    // 15 items won of 120 fill 0.125; a world with no items shows an empty bar instead of dividing
    // by zero.
    if (engine::ui::Image* fill = _relleno.get())
        fill->SetFillAmount(_valorMaximo > 0 ? _valorActual / _valorMaximo : 0.0f);
    if (engine::ui::Text* label = _rewardsDesbloqueadosText.get())
        label->text = engine::NumberText::FormatFloat(_valorMaximo) + "/" +
                      engine::NumberText::FormatFloat(_valorActual);
}
