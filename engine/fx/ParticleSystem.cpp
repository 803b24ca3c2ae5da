/*
 * Runs one particle system through playing, paused and stopped states. Control calls change the
 * state and may spawn or clear particles, while Simulate, called each frame, moves the live ones,
 * emits new ones and finishes the system once emission is over and none remain. `emitting_` is
 * separate from the state, so a system that has stopped emitting keeps playing until its last
 * particle dies.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/fx/ParticleSimulation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

void ParticleSystem::Awake() {
    ParticleSimulation::Track(this);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) PlaySelf();
}

// Also drops a pending stop action, so it cannot run after the system is enabled again.
void ParticleSystem::OnDisable() {
    particles_.clear();
    state_ = State::Stopped;
    emitting_ = false;
    stopActionDue_ = false;
}

// Without a game object there are no children to search, so only this system is visited.
template <class Fn>
void ParticleSystem::ForEachSystem(bool withChildren, Fn fn) {
    if (!withChildren || !gameObject()) {
        fn(this);
        return;
    }
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(ps);
}

// ---- control ----

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem* ps) { ps->PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem* ps) { ps->StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem* ps) {
        if (ps->state_ == State::Playing) ps->state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem* ps) { ps->particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    // A stopped system must play for its particles to move, but with emission off it spawns
    // nothing by itself and finishes when they are gone.
    if (state_ == State::Stopped) {
        state_ = State::Playing;
        emitting_ = false;
        time_ = 0;
    }
    Spawn(count);
}

void ParticleSystem::PlaySelf() {
    if (!isActiveAndEnabled()) return;
    if (state_ == State::Playing && emitting_) return;
    // Only a system paused while still emitting carries on where it was; any other start begins a
    // new cycle.
    bool resume = state_ == State::Paused && emitting_;
    state_ = State::Playing;
    stopActionDue_ = false;
    if (resume) return;
    emitting_ = true;
    fromStart_ = true;
    time_ = 0;
    emitDebt_ = 0;
    // Seeding at each fresh start makes the random sequence repeat; a seed of 0 lets the generator
    // run on.
    if (randomSeed != 0) random_.SetSeed(randomSeed);
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    if (state_ == State::Stopped) return;
    emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
        particles_.clear();
        state_ = State::Stopped;
        time_ = 0;
        // The action is left to the next Simulate call instead of running inside the caller's
        // Stop; a successful Play before then cancels it.
        stopActionDue_ = true;
    }
}

// ---- simulation ----

void ParticleSystem::Simulate(double deltaTime) {
    // Comes before the state check because the system is already stopped when an action is due.
    if (stopActionDue_) {
        stopActionDue_ = false;
        RunStopAction();
    }
    if (state_ != State::Playing) return;
    // Moving before emitting means new particles keep their spawn position and full lifetime for
    // the step in which they are born.
    MoveParticles(deltaTime);
    RunEmission(deltaTime);
    if (!emitting_ && particles_.empty()) Finish();
}

void ParticleSystem::MoveParticles(double deltaTime) {
    float dt = static_cast<float>(deltaTime);
    std::erase_if(particles_, [dt](Particle& p) {
        p.remainingLifetime -= dt;
        return p.remainingLifetime <= 0;
    });
    Vector3 gravity(0, -kGravity * gravityModifier, 0);
    for (Particle& p : particles_) {
        // Velocity changes first, so this step's move already includes its gravity.
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
        float age = p.age();
        p.size = p.startSize * (sizeOverLifetime ? sizeOverLifetime(age) : 1.f);
        p.color = colorOverLifetime ? Multiply(p.startColor, colorOverLifetime(age)) : p.startColor;
    }
}

void ParticleSystem::RunEmission(double deltaTime) {
    if (!emitting_) return;
    double from = time_;
    double to = time_ + std::max(deltaTime, 0.0);
    // The flag is used up by the first step of a cycle started by Play, so a burst at time 0 fires
    // once.
    bool fromStart = std::exchange(fromStart_, false);
    bool ends = !loop && to >= duration;
    // Cutting the step at the cycle's end stops a long frame from emitting for time past it.
    if (ends) to = duration;
    // Carries fractions of a particle between frames: at 10 per second and 0.016 s steps the debt
    // grows by 0.16, reaches 1.12 on the seventh, spawns one and keeps 0.12.
    emitDebt_ += std::max(to - from, 0.0) * std::max(rateOverTime, 0.f);
    int count = static_cast<int>(std::floor(emitDebt_));
    emitDebt_ -= count;
    Spawn(count + BurstsBetween(from, to, fromStart));
    if (ends) {
        emitting_ = false;
        time_ = duration;
    } else {
        time_ = loop && duration > 0 ? std::fmod(to, static_cast<double>(duration)) : to;
    }
}

// Burst particles due between two cycle times (`to` may run past the cycle's end).
int ParticleSystem::BurstsBetween(double from, double to, bool fromStart) const {
    int total = 0;
    for (const ParticleBurst& b : bursts) {
        if (!loop || duration <= 0) {
            // The interval excludes `from` and includes `to`, so a burst on a step boundary is
            // counted once; only the first step includes its start.
            if ((b.time > from || (fromStart && b.time >= from)) && b.time <= to) total += b.count;
            continue;
        }
        // Counts the cycles in which the burst falls due. With duration 5, a burst at 0 and a step
        // from 4.99 to 5.02, first and last are both 1, so it fires once.
        double first = fromStart ? std::ceil((from - b.time) / duration)
                                 : std::floor((from - b.time) / duration) + 1;
        double last = std::floor((to - b.time) / duration);
        // A burst has no occurrence before the first cycle.
        first = std::max(first, 0.0);
        if (last >= first) total += b.count * static_cast<int>(last - first + 1);
    }
    return total;
}

void ParticleSystem::Spawn(int count) {
    // Particles beyond the limit are dropped, not queued; a result of zero or less spawns none.
    count = std::min(count, maxParticles - particleCount());
    Vector3 origin = simulationSpace == ParticleSystemSimulationSpace::World && gameObject()
                         ? transform()->position()
                         : Vector3{};
    for (int i = 0; i < count; ++i) {
        // The arc is centred on straight up: a shapeArc of 60 gives directions from 60 to 120
        // degrees.
        float degrees = 90.f + random_.Range(-shapeArc / 2, shapeArc / 2);
        float radians = degrees * std::numbers::pi_v<float> / 180.f;
        Vector3 direction(std::cos(radians), std::sin(radians), 0);
        Particle p;
        p.position = origin + direction * (shapeRadius * random_.Value());
        p.velocity = direction * startSpeed;
        p.startColor = p.color = startColor;
        p.startSize = p.size = startSize;
        p.startLifetime = p.remainingLifetime = startLifetime;
        particles_.push_back(p);
    }
}

void ParticleSystem::Finish() {
    // The state is settled before the action runs, so a callback that calls Play is not undone
    // afterwards.
    state_ = State::Stopped;
    time_ = 0;
    RunStopAction();
}

void ParticleSystem::RunStopAction() {
    switch (stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            gameObject()->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Object::Destroy(gameObject());
            break;
        case ParticleSystemStopAction::Callback:
            if (onStopped) World::SafeCall(this, "OnParticleSystemStopped", onStopped);
            break;
    }
}

// World-space particles already hold their final position; local ones follow the transform.
Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    if (simulationSpace == ParticleSystemSimulationSpace::World || !gameObject())
        return particle.position;
    return transform()->TransformPoint(particle.position);
}

}  // namespace engine
