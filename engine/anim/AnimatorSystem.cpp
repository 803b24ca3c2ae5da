/*
 * Keeps the tracked animators in one process-wide set and steps the active, enabled ones through
 * Evaluate.
 */
#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameSteppedSet.h"

namespace engine {

namespace {
FrameSteppedSet<Animator>& Animators() {
    static FrameSteppedSet<Animator> set([](Animator& a) {
        if (!a.isActiveAndEnabled()) return;
        // With a time scale of 0 the scaled delta is 0, so only animators on unscaled time still
        // advance.
        a.Evaluate(a.updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime
                                                                    : Time::deltaTime);
    });
    return set;
}
}  // namespace

void AnimatorSystem::Track(Animator* animator) {
    Animators().Track(animator);
}

void AnimatorSystem::StepAll() {
    Animators().StepAll();
}

}  // namespace engine
