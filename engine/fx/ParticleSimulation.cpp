/*
 * Keeps one shared set of particle systems, created on first use, and advances or visits its
 * members on request.
 */
#include "engine/fx/ParticleSimulation.h"

#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/FrameSteppedSet.h"

namespace engine {

namespace {
FrameSteppedSet<ParticleSystem>& Systems() {
    static FrameSteppedSet<ParticleSystem> set([](ParticleSystem& ps) {
        // Inactive systems stay tracked but are not advanced.
        if (!ps.isActiveAndEnabled()) return;
        // Unscaled time lets an effect run on when the game's time scale is zero.
        ps.Simulate(ps.useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
    });
    return set;
}
}  // namespace

void ParticleSimulation::Track(ParticleSystem* system) {
    Systems().Track(system);
}

void ParticleSimulation::StepAll() {
    Systems().StepAll();
}

void ParticleSimulation::ForEach(const std::function<void(ParticleSystem&)>& f) {
    Systems().ForEach([&](ParticleSystem& ps) { f(ps); });
}

}  // namespace engine
