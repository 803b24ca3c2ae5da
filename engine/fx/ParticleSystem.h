#pragma once
// A particle effect: emits particles over its duration (a rate per second
// plus bursts at set times), moves them, and lets them die after their
// lifetime. Simulated once a frame in the Animation phase; the renderer
// draws `particles()`.
//
// Play starts (or resumes after Pause); Stop ends emission and the system
// stays playing until its last particle dies, unless told to clear. When a
// playing system comes to a stop its stopAction runs (at the next step).
// Enabling the object with playOnAwake plays it; disabling clears it.
// Play, Stop, Pause and Clear reach the systems of the children too unless
// withChildren is false.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/RandomStream.h"
#include "engine/fx/Particle.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
enum class ParticleSystemSimulationSpace { Local, World };

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 1;
};

class ParticleSystem : public Component {
    ENGINE_COMPONENT("engine.ParticleSystem")

public:
    // Main settings.
    float duration = 5;  // seconds of one emission cycle
    bool loop = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor;
    float gravityModifier = 0;  // times 9.81 units/s² downwards
    int maxParticles = 1000;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    std::function<void()> onStopped;  // for ParticleSystemStopAction::Callback
    std::uint64_t randomSeed = 0;     // 0: a new seed each time the system wakes

    // Emission.
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;

    // Shape: particles start within `shapeRadius` of the emitter and fly out
    // in a direction within `shapeArc` degrees, centred on up.
    float shapeRadius = 0;
    float shapeArc = 360;

    // Over a particle's life (0..1), optional: multipliers of its start size and colour.
    std::function<float(float)> sizeOverLifetime;
    std::function<Color(float)> colorOverLifetime;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits now, whatever the state; a stopped system plays until they die.
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return static_cast<float>(time_); }

    const std::vector<Particle>& particles() const { return particles_; }
    Vector3 WorldPosition(const Particle& particle) const;

    // One simulation step of `deltaTime` seconds (the frame system calls it).
    void Simulate(double deltaTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    template <class Fn>
    void ForEachSystem(bool withChildren, Fn fn);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void Spawn(int count);
    void MoveParticles(double deltaTime);
    void RunEmission(double deltaTime);
    int BurstsBetween(double from, double to, bool fromStart) const;
    void Finish();
    void RunStopAction();

    std::vector<Particle> particles_;
    RandomStream random_;
    State state_ = State::Stopped;
    bool emitting_ = false;
    bool fromStart_ = false;
    bool stopActionDue_ = false;
    double time_ = 0;  // seconds into the current cycle
    double emitDebt_ = 0;
};

}  // namespace engine
