/*
 * Closes a panel in two steps: sounds and the animator's trigger at once, then hiding from a
 * coroutine after shortWait. The sounds play even when no panel is set.
 */
#include "services/widgets/CloseButtonController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "services/audio/AudioManager.h"

void CloseButtonController::cerrarEstePanel() {
    PlayCloseSounds();
    engine::GameObject* panel = grandParentPanel.get();
    if (!panel) {
        engine::Log::Error("grandParentPanel es NULL :: Asignar en el inspector");
        return;
    }
    // The search covers the panel's children, while ParentHasAnim looks at the panel object alone,
    // so the two can disagree.
    if (auto* animator = panel->GetComponentInChildren<engine::Animator>())
        animator->SetTrigger(kCloseTrigger);
    StartCoroutine(RutinaCerrarPanel());
}

bool CloseButtonController::ParentHasAnim() const {
    engine::GameObject* panel = grandParentPanel.get();
    return panel && panel->GetComponent<engine::Animator>() != nullptr;
}

engine::Routine CloseButtonController::RutinaCerrarPanel() {
    // The wait is fixed and not tied to the animation: at the default 0.5, a 0.8 s animation would
    // be cut off 0.3 s early.
    co_await engine::WaitForSeconds(shortWait);
    if (engine::GameObject* panel = grandParentPanel.get()) panel->SetActive(false);
}

void CloseButtonController::PlayCloseSounds() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    audio->sonidoCerrar();
    audio->sonidoCerrarPanel();
}
