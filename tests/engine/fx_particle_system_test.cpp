// Particle effects: play, stop, emit and their particles over time.

#include <gtest/gtest.h>

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::ParticleSystem;
using engine::ParticleSystemStopBehavior;

// The particle counts expected in the tests follow from the settings in MakeEffect and the frame
// length passed to each step, so changing either means working the counts out again.
class ParticleTest : public tofflins::test::AppFixture {
protected:
    // One second of emission at 10 per second plus a burst of 5 at the start;
    // particles live 2 s. Waits for its call, as the game's effects do.
    ParticleSystem* MakeEffect(const char* name = "confetti") {
        engine::GameObject* object = engine::GameObject::Create(name);
        // The object stays inactive until the fields are set, so enabling it at the end already
        // finds playOnAwake off.
        object->SetActive(false);
        auto* ps = object->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->loop = false;
        ps->duration = 1;
        ps->rateOverTime = 10;
        ps->bursts = {{0, 5}};
        ps->startLifetime = 2;
        object->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleTest, EmitsOverItsDurationThenStopsWhenTheLastParticleDies) {
    ParticleSystem* ps = MakeEffect();
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    // Half a second at 10 per second gives 5, on top of the burst of 5.
    StepFrames(2, 0.25);
    EXPECT_EQ(ps->particleCount(), 5 + 5);
    // At 1 s all 10 timed particles and the burst are out. The duration is over and the effect
    // does not loop, so emission ends.
    StepFrames(2, 0.25);
    EXPECT_EQ(ps->particleCount(), 15);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()) << "still playing while particles live";
    // The time is now 2.25 s. The first frame emitted 7, the burst and 2 of the 2.5 due, and these
    // are gone: 15 - 7 = 8.
    StepFrames(5, 0.25);  // those of the first frame have lived 2 s
    EXPECT_EQ(ps->particleCount(), 8);
    // At 3 s the particles emitted at 1 s have also reached their 2 s, which ends the effect.
    StepFrames(3, 0.25);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, StopEndsEmissionOrClears) {
    struct Case {
        ParticleSystemStopBehavior behavior;
        int countAfterStop;
        bool playingAfterStop;
    };
    // StopEmitting lets the 7 living particles run on, so the system still counts as playing.
    // Clearing removes them, and with them the reason to keep playing.
    for (Case c : {Case{ParticleSystemStopBehavior::StopEmitting, 7, true},
                   Case{ParticleSystemStopBehavior::StopEmittingAndClear, 0, false}}) {
        ParticleSystem* ps = MakeEffect();
        ps->Play();
        StepFrames(1, 0.25);  // 5 burst + 2
        ps->Stop(true, c.behavior);
        StepFrames(1, 0.25);
        EXPECT_EQ(ps->particleCount(), c.countAfterStop);
        EXPECT_EQ(ps->isPlaying(), c.playingAfterStop);
        EXPECT_FALSE(ps->isEmitting());
        // Each case builds its own effect, so the finished one is removed before the next.
        engine::Object::Destroy(ps->gameObject());
    }
}

TEST_F(ParticleTest, EmitPauseAndMaxParticles) {
    ParticleSystem* ps = MakeEffect();
    ps->maxParticles = 8;
    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 3) << "emitted at once, even while stopped";
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());

    ps->Play();
    StepFrames(1, 0.25);
    // The 3 already there plus 7 from the first frame would make 10; the limit holds them at 8.
    EXPECT_EQ(ps->particleCount(), 8) << "capped";
    ps->Pause();
    // The position is copied, since a reference into the list would follow any change and the
    // comparison would prove nothing.
    engine::Vector3 before = ps->particles()[0].position;
    // Five seconds is more than the particles' 2 s life, so they can only survive if the pause
    // stops their ageing.
    StepSeconds(5);
    EXPECT_TRUE(ps->isPaused());
    EXPECT_EQ(ps->particleCount(), 8);
    EXPECT_EQ(ps->particles()[0].position, before);
    ps->Play();  // resumes
    // Only 0.25 s of the 1 s duration had passed before the pause, so there is still emission left
    // to resume.
    EXPECT_TRUE(ps->isEmitting());
}

TEST_F(ParticleTest, ParticlesMoveFromTheEmitterAndFade) {
    ParticleSystem* ps = MakeEffect();
    // With no burst and no rate, the one particle from Emit is the only one, so index 0 is sure to
    // be it.
    ps->bursts.clear();
    ps->rateOverTime = 0;
    ps->startSpeed = 2;
    ps->shapeArc = 0;  // straight up
    ps->startColor = engine::Color(1, 0.5f, 0, 1);
    ps->colorOverLifetime = [](float age) { return engine::Color(1, 1, 1, 1 - age); };
    ps->transform()->localPosition = {3, 1, 0};
    ps->Emit(1);
    // One second at speed 2 lifts the particle from y 1 to 3. That is half of its 2 s life, so the
    // age passed to the colour function is 0.5 and alpha becomes 1 - 0.5. Green stays 0.5 because
    // the start colour is multiplied by the function's result.
    StepFrames(2, 0.5);
    const engine::Particle& p = ps->particles().at(0);
    engine::Vector3 at = ps->WorldPosition(p);
    EXPECT_NEAR(at.x, 3, 1e-5);
    EXPECT_NEAR(at.y, 1 + 2 * 1.0, 1e-5);
    EXPECT_FLOAT_EQ(p.color.g, 0.5f);
    EXPECT_FLOAT_EQ(p.color.a, 0.5f);
}

TEST_F(ParticleTest, ChildrenFollowAndStopActionsRunWhenDone) {
    ParticleSystem* parent = MakeEffect("fireworks");
    parent->stopAction = engine::ParticleSystemStopAction::Destroy;
    ParticleSystem* child = MakeEffect("sparks");
    child->transform()->SetParent(parent->transform());
    child->stopAction = engine::ParticleSystemStopAction::Disable;
    // The Ref turns false once the object is destroyed, so the end can be tested without touching
    // the raw parent pointer, which is dangling by then.
    engine::Ref<engine::GameObject> parentObject(parent->gameObject());

    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    // Emission takes 1 s and the last particles live 2 s more; the remaining 0.5 s leaves two
    // frames for the stop action to run.
    StepSeconds(3.5, 0.25);
    EXPECT_FALSE(parentObject) << "destroyed when its last particle died";
}

TEST_F(ParticleTest, EnablingPlaysOnAwakeAndDisablingClears) {
    ParticleSystem* ps = MakeEffect();
    ps->loop = true;
    ps->playOnAwake = true;
    // MakeEffect returns an active object, so it has to be switched off and on for the new
    // playOnAwake to take effect.
    ps->gameObject()->SetActive(false);
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    // Three seconds is well past the 1 s duration, so only looping can keep the emission going.
    StepSeconds(3, 0.25);
    EXPECT_TRUE(ps->isEmitting()) << "a looping effect keeps going";
    EXPECT_GT(ps->particleCount(), 0);
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

}  // namespace
