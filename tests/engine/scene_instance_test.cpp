// The scene's registry of its managers: first or last wins, kept across loads
// or not, and none once the registered object is destroyed, whatever still
// refers to it.

#include <gtest/gtest.h>

#include "engine/app/SceneManager.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneInstance.h"
#include "engine/scene/World.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Keep;
using engine::Scene;
using engine::SceneInstance;
using engine::Wins;

// Claims its place in Awake, which runs within AddComponent, so the tests can read the
// registration straight after. A refused claim leaves the earlier manager in place, and the
// newcomer removes its whole object, not just the component.
class FirstManager : public Component {
    ENGINE_COMPONENT("Tests.FirstManager")
    using Registration = SceneInstance<FirstManager, Wins::First>;
    void Awake() override {
        if (!Registration::Claim(this)) engine::Object::Destroy(gameObject());
    }
};

// The result of Claim is not looked at: with Wins::Last a later claim takes the place over, so
// there is no refusal to act on.
class LastManager : public Component {
    ENGINE_COMPONENT("Tests.LastManager")
    using Registration = SceneInstance<LastManager, Wins::Last>;
    void Awake() override { Registration::Claim(this); }
};

// Same rule as FirstManager, but the registration lasts over a scene load, so a copy built by the
// next scene finds the place taken and destroys itself.
class KeptManager : public Component {
    ENGINE_COMPONENT("Tests.KeptManager")
    using Registration = SceneInstance<KeptManager, Wins::First, Keep::AcrossLoads>;
    void Awake() override {
        if (!Registration::Claim(this)) engine::Object::Destroy(gameObject());
    }
};

// An interface a lower layer asks for, implemented by a component of a higher one.
struct Facade {
    virtual ~Facade() = default;
    virtual int Answer() const = 0;
};
using FacadeInstance = SceneInstance<Facade, Wins::Last>;
// Facade is not a Component, so Claim is given both: the component, whose destruction ends the
// registration, and the interface that Get hands out.
class FacadeImpl : public Component, public Facade {
    ENGINE_COMPONENT("Tests.FacadeImpl")
    void Awake() override { FacadeInstance::Claim(this, *this); }
    int Answer() const override { return 42; }
};

using SceneInstanceTest = tofflins::test::AppFixture;

TEST_F(SceneInstanceTest, FirstWinsRefusesALaterOneWhichDestroysItself) {
    auto* first = GameObject::Create("A")->AddComponent<FirstManager>();
    GameObject::Create("B")->AddComponent<FirstManager>();
    EXPECT_EQ(FirstManager::Registration::Get(), first);
    // Destroy takes effect as the frame runs, so "B" is looked for only after a step.
    StepFrames(1);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    EXPECT_NE(GameObject::Find("A"), nullptr);
}

TEST_F(SceneInstanceTest, LastWinsReplacesTheRegisteredOne) {
    GameObject::Create("A")->AddComponent<LastManager>();
    auto* second = GameObject::Create("B")->AddComponent<LastManager>();
    EXPECT_EQ(LastManager::Registration::Get(), second);
}

TEST_F(SceneInstanceTest, ReadsAsNoneOnceDestroyedEvenWhileARefHoldsIt) {
    auto* manager = GameObject::Create("A")->AddComponent<FirstManager>();
    auto* facade = GameObject::Create("F")->AddComponent<FacadeImpl>();
    // These refs are held to the end of the test, to show that the registry goes by whether the
    // object is destroyed and not by who still refers to it.
    engine::Ref<FirstManager> held(manager);
    engine::Ref<FacadeImpl> heldFacade(facade);
    ASSERT_EQ(FacadeInstance::Get()->Answer(), 42);
    engine::Object::Destroy(manager->gameObject());
    engine::Object::Destroy(facade->gameObject());
    StepFrames(1);
    EXPECT_EQ(FirstManager::Registration::Get(), nullptr);
    EXPECT_EQ(FacadeInstance::Get(), nullptr);
    // A new one may then claim the place.
    auto* next = GameObject::Create("C")->AddComponent<FirstManager>();
    // FirstManager refuses a claim while the place is taken, so this also shows that the destroyed
    // one no longer holds it.
    EXPECT_EQ(FirstManager::Registration::Get(), next);
}

TEST_F(SceneInstanceTest, KeptAcrossLoadsSurvivesASingleLoadTheOthersGo) {
    engine::SceneManager::Register(95, "InstancesA", [](Scene& s) {
        s.CreateObject("Kept")->AddComponent<KeptManager>();
        s.CreateObject("Local")->AddComponent<FirstManager>();
    });
    engine::SceneManager::Register(96, "InstancesB", [](Scene& s) {
        s.CreateObject("Kept2")->AddComponent<KeptManager>();  // a duplicate: refused
    });
    LoadScene(95);
    // Kept to compare by address after the load: a manager merely made anew by the second scene
    // would not pass.
    auto* kept = KeptManager::Registration::Get();
    ASSERT_NE(kept, nullptr);
    engine::SceneManager::LoadScene("InstancesB");
    // The load by name is carried out as frames run, and the refused duplicate needs a step to go
    // as well.
    StepFrames(2);
    EXPECT_EQ(KeptManager::Registration::Get(), kept);
    // "Local" went with its scene, and InstancesB makes no FirstManager to take its place.
    EXPECT_EQ(FirstManager::Registration::Get(), nullptr);
    EXPECT_EQ(GameObject::Find("Kept2"), nullptr);
}

TEST_F(SceneInstanceTest, ANewRunStartsWithNone) {
    GameObject::Create("A")->AddComponent<LastManager>();
    // Nothing makes a LastManager after the restart, so one found here would be left over from the
    // run before.
    Restart();
    EXPECT_EQ(LastManager::Registration::Get(), nullptr);
}

TEST_F(SceneInstanceTest, LifetimeExpiresWithTheComponentNotWithItsRefs) {
    auto* manager = GameObject::Create("A")->AddComponent<LastManager>();
    engine::Ref<LastManager> held(manager);
    engine::Event<> ping;
    int calls = 0;
    // The listener is tied to the manager's lifetime and is never removed by hand: the second
    // Invoke must skip it, which leaves calls at 1.
    ping.Add(manager->Lifetime(), [&calls] { ++calls; });
    ping.Invoke();
    engine::Object::Destroy(manager->gameObject());
    StepFrames(1);
    ping.Invoke();
    EXPECT_EQ(calls, 1);
    // The ref was never reset; it reads as empty because what it points to is destroyed.
    EXPECT_FALSE(held);
}

}  // namespace
