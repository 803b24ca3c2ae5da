#include "engine/fx/ParticleSimulation.h"

#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/core/StaticReset.h"
#include "engine/fx/ParticleSystem.h"

namespace engine {

namespace {
struct Registry {
    bool systemAdded = false;
    std::vector<Ref<ParticleSystem>> systems;
};

Registry& State() {
    static Registry registry;
    static bool reset = RegisterStaticReset([] { registry = Registry{}; });
    (void)reset;
    return registry;
}
}  // namespace

void ParticleSimulation::Track(ParticleSystem* system) {
    Registry& r = State();
    r.systems.emplace_back(system);
    Application* app = Application::Current();
    if (!r.systemAdded && app) {
        app->AddSystem(FramePhase::Animation, [] { StepAll(); });
        r.systemAdded = true;
    }
}

void ParticleSimulation::StepAll() {
    Registry& r = State();
    std::erase_if(r.systems, [](const Ref<ParticleSystem>& s) { return !s; });
    std::vector<Ref<ParticleSystem>> snapshot = r.systems;
    for (const Ref<ParticleSystem>& ref : snapshot) {
        ParticleSystem* ps = ref.get();
        if (!ps || !ps->isActiveAndEnabled()) continue;
        ps->Simulate(ps->useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
    }
}

}  // namespace engine
