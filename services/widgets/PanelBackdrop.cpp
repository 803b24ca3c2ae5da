/*
 * Hides the backdrop in LateUpdate once no listed panel is active; null entries count as not
 * shown.
 */
#include "services/widgets/PanelBackdrop.h"

bool PanelBackdrop::AnyPanelShown() const {
    for (const auto& panel : panels)
        if (panel && panel->activeSelf()) return true;
    return false;
}

void PanelBackdrop::LateUpdate() {
    if (!AnyPanelShown()) gameObject()->SetActive(false);
}
