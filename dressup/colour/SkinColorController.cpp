/*
 * Toggles the skin swatch panel and its button icon: opening is immediate, while closing triggers
 * an animation and leaves the hiding to a coroutine.
 */
#include "dressup/colour/SkinColorController.h"

#include "dressup/editor/ReferenciasGraficasManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace {

engine::ui::SpritePtr Icono(int which) {
    auto* refs = ReferenciasGraficasManager::Instance();
    return refs ? refs->_btnSkinColor[which] : nullptr;
}

}  // namespace

void SkinColorController::changeMyImage() {
    // A missing panel counts as closed, so the closing path can use myColorPanel unchecked.
    bool cerrado = !myColorPanel || !myColorPanel->activeSelf();
    if (cerrado) {
        if (myimage) myimage->sprite = Icono(1);
        if (myColorPanel) myColorPanel->SetActive(true);
        return;
    }
    if (myimage) myimage->sprite = Icono(0);
    if (auto* animator = myColorPanel->GetComponentInChildren<engine::Animator>(true))
        animator->SetTrigger("Disappear");
    // The panel stays active for waitSeconds, 0.3 by default, because hiding it at once would cut
    // the animation off.
    StartCoroutine(Cerrar());
}

engine::Routine SkinColorController::Cerrar() {
    co_await engine::WaitForSeconds(waitSeconds);
    if (myColorPanel) myColorPanel->SetActive(false);
    if (myimage) myimage->sprite = Icono(0);
}
