#pragma once
// Steps every live particle system once a frame; the Application calls StepAll at its
// place in the frame.

#include <functional>

namespace engine {

class ParticleSystem;

class ParticleSimulation {
public:
    static void Track(ParticleSystem* system);
    static void StepAll();
    // Every tracked system still alive, in the order they were tracked (drawing reads them).
    static void ForEach(const std::function<void(ParticleSystem&)>& f);
};

}  // namespace engine
