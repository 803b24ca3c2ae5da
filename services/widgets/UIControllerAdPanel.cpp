/*
 * Switches one panel object on or off, logging an error and changing nothing when none is
 * assigned.
 */
#include "services/widgets/UIControllerAdPanel.h"

#include "engine/core/Log.h"

void UIControllerAdPanel::SetShown(bool shown) {
    engine::GameObject* panel = _panelAdLoading.get();
    if (!panel) {
        engine::Log::Error("_panelAdLoading es NULL :: Asignar en el inspector");
        return;
    }
    panel->SetActive(shown);
}
