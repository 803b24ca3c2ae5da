#include "engine/anim/AnimatorSystem.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/core/StaticReset.h"

namespace engine {

namespace {
struct Registry {
    bool systemAdded = false;
    std::vector<Ref<Animator>> animators;
};

Registry& State() {
    static Registry registry;
    static bool reset = RegisterStaticReset([] { registry = Registry{}; });
    (void)reset;
    return registry;
}
}  // namespace

void AnimatorSystem::Track(Animator* animator) {
    Registry& r = State();
    r.animators.emplace_back(animator);
    Application* app = Application::Current();
    if (!r.systemAdded && app) {
        app->AddSystem(FramePhase::Animation, [] { StepAll(); });
        r.systemAdded = true;
    }
}

void AnimatorSystem::StepAll() {
    Registry& r = State();
    std::erase_if(r.animators, [](const Ref<Animator>& a) { return !a; });
    // Animators woken by a hook during this pass start next frame.
    std::vector<Ref<Animator>> snapshot = r.animators;
    for (const Ref<Animator>& ref : snapshot) {
        Animator* a = ref.get();
        if (!a || !a->isActiveAndEnabled()) continue;
        double dt = a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime
                                                                      : Time::deltaTime;
        a->Evaluate(dt);
    }
}

}  // namespace engine
