/*
 * Builds the popup state machine in code. "open" and "close" each run once and move on by
 * themselves, and leaving them triggers their links; "hidden" and "shown" loop until another state
 * is played.
 */
#include "framework/popups/PopupAnimatorController.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Transform.h"
#include "framework/popups/NavItemCloseLink.h"
#include "framework/popups/NavItemOpenLink.h"

namespace Quorlin::VarnoxFramework {

namespace {

constexpr float kSmallest = 0.85f;

void SetScale(engine::Animator& animator, float scale) {
    animator.transform()->localScale = {scale, scale, 1};
}

// Overshoots a little before settling at 1.
float EaseOutBack(float t) {
    // Gives 0 at t = 0, about 1.088 at t = 0.5 and 1 at t = 1, so the opening scale runs from 0.85
    // through about 1.013 to 1.
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1;
    float u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}

}  // namespace

std::shared_ptr<engine::AnimatorController> MakePopupAnimatorController(float openSeconds,
                                                                        float closeSeconds) {
    auto controller = std::make_shared<engine::AnimatorController>("Popup");
    controller->AddState("hidden").Loop();
    controller->AddState("open", openSeconds)
        .AddBehaviour<NavItemOpenLink>()
        .Sample([](engine::Animator& a, float t) {
            SetScale(a, kSmallest + (1 - kSmallest) * EaseOutBack(t));
        });
    controller->AddState("shown").Loop().Sample([](engine::Animator& a, float) { SetScale(a, 1); });
    controller->AddState("close", closeSeconds)
        .AddBehaviour<NavItemCloseLink>()
        .Sample([](engine::Animator& a, float t) { SetScale(a, 1 - (1 - kSmallest) * t); });
    // Exit time 1 lets the state play in full before the link reports its end.
    controller->AddTransition("open", "shown").ExitTime(1);
    controller->AddTransition("close", "hidden").ExitTime(1);
    return controller;
}

}  // namespace Quorlin::VarnoxFramework
