#pragma once
// Steps every live particle system once a frame (Animation phase). The frame
// system is added to the running Application when its first system wakes.

namespace engine {

class ParticleSystem;

class ParticleSimulation {
public:
    static void Track(ParticleSystem* system);
    static void StepAll();
};

}  // namespace engine
