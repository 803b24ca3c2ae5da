#pragma once
// Steps every live particle system once a frame; the Application calls StepAll at its
// place in the frame.

namespace engine {

class ParticleSystem;

class ParticleSimulation {
public:
    static void Track(ParticleSystem* system);
    static void StepAll();
};

}  // namespace engine
