/*
 * Recolours the tab backgrounds around one chosen index and fires that tab's animator trigger;
 * buttons bound here do the same with their fixed index.
 */
#include "dressup/shops/MainOptionsController.h"

#include "engine/anim/Animator.h"

void MainOptionsController::CambiarFondo(int indice) {
    // Entries 0 and 1 are read below.
    if (myColors.size() < 2) return;
    for (size_t i = 0; i < myButtonsBackground.size(); ++i) {
        if (auto* background = myButtonsBackground[i].get()) {
            background->color = myColors[static_cast<int>(i) == indice ? 0 : 1];
        }
    }
    // An unmatched index has already given the backgrounds the other colour; only the animation is
    // skipped.
    if (indice < 0 || static_cast<size_t>(indice) >= myButtonsBackground.size()) return;
    if (auto* background = myButtonsBackground[indice].get()) {
        if (auto* animator = background->gameObject()->GetComponentInChildren<engine::Animator>()) {
            animator->SetTrigger(myImgTrigger);
        }
    }
}

void MainOptionsController::EstablecerBotonesIndividualmente(engine::ui::Button& button,
                                                             int indice) {
    button.onClick.AddListener(Lifetime(), [this, indice] { CambiarFondo(indice); });
}
