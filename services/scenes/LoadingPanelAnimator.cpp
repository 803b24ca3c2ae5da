/*
 * Builds the state machine that fades the loading panel. Firing a trigger enters its fade from any
 * state, and the fade moves on to its resting state by itself when its time is up, so a caller
 * fires one trigger and nothing more.
 */
#include "services/scenes/LoadingPanelAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "services/scenes/SceneGameManager.h"

namespace {

void SetAlpha(engine::Animator& animator, float alpha) {
    if (auto* group = animator.GetComponent<engine::ui::CanvasGroup>()) group->alpha = alpha;
}

}  // namespace

std::shared_ptr<engine::AnimatorController> MakeLoadingPanelAnimatorController(float fadeSeconds) {
    auto controller = std::make_shared<engine::AnimatorController>("LoadingScenePanel");
    controller->AddState("Hidden").Loop();
    controller->AddState("Appearing", fadeSeconds).Sample([](engine::Animator& a, float t) {
        SetAlpha(a, t);
    });
    controller->AddState("Shown").Loop().Sample([](engine::Animator& a, float) { SetAlpha(a, 1); });
    controller->AddState("Disapearing", fadeSeconds).Sample([](engine::Animator& a, float t) {
        // Mirrors the fade-in: a quarter of the way through, t is 0.25 and the alpha 0.75.
        SetAlpha(a, 1 - t);
    });
    for (const char* trigger :
         {SceneGameManager::kAppearingTrigger, SceneGameManager::kDisapearingTrigger}) {
        controller->AddTrigger(trigger);
        // The trigger's name is both the target state and the condition, so the state names above
        // must match SceneGameManager's constants letter for letter.
        controller->AddAnyStateTransition(trigger).When(trigger);
    }
    controller->AddTransition("Appearing", "Shown").ExitTime(1);
    controller->AddTransition("Disapearing", "Hidden").ExitTime(1);
    return controller;
}
