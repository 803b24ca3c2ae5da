/*
 * Moves each wall to the layout rect that bears its name, then wakes the spawner. Start collects
 * the rects, and unset references are logged without stopping it.
 */
#include "games/bubbles/BounceArea.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

void BounceArea::Start() {
    if (!_areaJuego) engine::Log::Error("_areaJuego es NULL :: Asignar en el inspector");
    if (!_limiteArriba) engine::Log::Error("_limiteArriba es NULL :: Asignar en el inspector");
    if (!_spawner) engine::Log::Error("_spawner es NULL :: Asignar en el inspector");
    if (_areaJuego) {
        for (auto* rect : _areaJuego->GetComponentsInChildren<engine::ui::RectTransform>(true))
            _limitesAreaJuego.emplace_back(rect);
    }
    // The walls go into place before the spawner wakes, so bubbles it creates meet them where they
    // belong.
    EscalarLimites();
    ActivarSpawner();
}

void BounceArea::EscalarLimites() {
    // The layout must have settled before its rects say where they are.
    engine::ui::Canvas::ForceUpdateCanvases();
    engine::GameObject* walls[] = {_limiteArriba.get(), _limiteAbajo.get(), _limiteIzquierda.get(),
                                   _limiteDerecha.get()};
    for (auto& ref : _limitesAreaJuego) {
        engine::ui::RectTransform* rect = ref.get();
        // The play area's own rect is in the list too, but it stands for no wall.
        if (!rect || rect->gameObject()->name == kNombreArea) continue;
        for (engine::GameObject* wall : walls) {
            // Names are the only link between wall and rect; renaming one side leaves that wall
            // where the scene put it. Position is copied, size is not.
            if (wall && wall->name == rect->gameObject()->name) {
                wall->transform()->SetPosition(rect->transform()->position());
                break;
            }
        }
    }
}

void BounceArea::ActivarSpawner() {
    if (_spawner && !_spawner->activeSelf()) _spawner->SetActive(true);
}
