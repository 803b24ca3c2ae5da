#pragma once
// One live particle of a ParticleSystem, as the renderer draws it.

#include "engine/core/Math.h"

namespace engine {

struct Particle {
    Vector3 position;  // in the system's simulation space (see ParticleSystem::WorldPosition)
    Vector3 velocity;  // units per second
    Color startColor;
    Color color;
    float startSize = 1;
    float size = 1;
    float startLifetime = 1;
    float remainingLifetime = 1;

    // 0 when born, 1 when it dies.
    float age() const { return startLifetime > 0 ? 1.f - remainingLifetime / startLifetime : 1.f; }
};

}  // namespace engine
