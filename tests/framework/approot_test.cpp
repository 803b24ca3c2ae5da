// The app root, the manager registry and the singleton bases.

#include <gtest/gtest.h>

#include "engine/app/SceneManager.h"
#include "engine/scene/World.h"
#include "framework/core/Singleton.h"
#include "framework/core/Varnox.h"
#include "framework/core/VarnoxManager.h"
#include "framework/core/VarnoxToolManager.h"
#include "tests/support/AppFixture.h"

namespace Tests::Scenes {

// Counts its Init calls, so a test can tell the accepted instance (1) from a rejected duplicate
// (0).
class CounterManager : public Quorlin::VarnoxFramework::Singleton<CounterManager> {
    ENGINE_COMPONENT("Tests.Scenes.CounterManager")
    void Init() override { ++inits; }
    int inits = 0;
};

// Left empty because the test never adds one itself: an instance that turns up can only have been
// made by Instance().
class Plain : public Quorlin::VarnoxFramework::FindOrCreateSingleton<Plain> {
    ENGINE_COMPONENT("Tests.Scenes.Plain")
};

// Sits on both an active and an inactive object in the registry test, so the count of registered
// managers shows whether the inactive one was passed over.
class ToolA : public Quorlin::VarnoxFramework::VarnoxToolManager {
    ENGINE_COMPONENT("Tests.Scenes.ToolA")
    void Init() override { ++inits; }
    int inits = 0;
};

// Never added to an object: it exists so that GetManager can be asked for a type the registry
// doesn't hold, which must give null.
class OtherTool : public Quorlin::VarnoxFramework::VarnoxToolManager {
    ENGINE_COMPONENT("Tests.Scenes.OtherTool")
    void Init() override {}
};

}  // namespace Tests::Scenes

namespace {

using Quorlin::CentrilizedManager::VarnoxManager;
using Quorlin::VarnoxFramework::Varnox;
using Tests::Scenes::CounterManager;
using Tests::Scenes::OtherTool;
using Tests::Scenes::Plain;
using Tests::Scenes::ToolA;

class AppRootTest : public tofflins::test::AppFixture {};

TEST_F(AppRootTest, SingletonKeepsTheFirstAndLogsTheMissingInstance) {
    auto* first = engine::GameObject::Create("first")->AddComponent<CounterManager>();
    auto* dupObj = engine::GameObject::Create("second");
    auto* dup = dupObj->AddComponent<CounterManager>();
    // Taken while the duplicate's object still exists. After the frame step the raw pointers
    // dupObj and dup may no longer be used, but the Ref can still be tested and reads as false
    // once its object is gone.
    engine::Ref<engine::GameObject> dupRef(dupObj);
    EXPECT_EQ(CounterManager::Instance(), first);
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(dup->inits, 0);
    StepFrames(1);
    EXPECT_FALSE(dupRef);  // the duplicate removed its own object

    engine::Object::Destroy(first->gameObject());
    StepFrames(1);
    // Clears earlier output so that the message checked below can only come from the Instance()
    // call that follows.
    logs().Clear();
    EXPECT_EQ(CounterManager::Instance(), nullptr);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Info,
                                "No instance of Tests.Scenes.CounterManagerexists in the scene"));
    // With the first instance destroyed the place is free again, so a later component is accepted
    // instead of being treated as a duplicate.
    auto* next = engine::GameObject::Create("third")->AddComponent<CounterManager>();
    EXPECT_EQ(CounterManager::Instance(), next);
}

TEST_F(AppRootTest, FindOrCreateMakesAControllerWhenNoneExists) {
    Plain* made = Plain::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name, "Controller");
    // The second call must find the object made by the first, not make another.
    EXPECT_EQ(Plain::Instance(), made);
}

TEST_F(AppRootTest, FirstAppRootRegistersAndEveryRootSavesOnFocusLoss) {
    // RootA is created before RootB, and that order decides which of the two is the first root:
    // the checks below depend on it.
    engine::SceneManager::Register(80, "Roots", [](engine::Scene& s) {
        s.CreateObject("RootA")->AddComponent<Varnox>();
        s.CreateObject("RootB")->AddComponent<Varnox>();
    });
    LoadScene(80);
    Varnox* a = engine::GameObject::Find("RootA")->GetComponent<Varnox>();
    Varnox* b = engine::GameObject::Find("RootB")->GetComponent<Varnox>();
    EXPECT_EQ(Varnox::Instance(), a);
    EXPECT_TRUE(a->initialized);
    EXPECT_FALSE(b->initialized);
    // Only the accepted root moves to the scene that outlives scene loads. The other stays in the
    // scene that built it.
    EXPECT_EQ(a->gameObject()->scene()->name(), "DontDestroyOnLoad");
    EXPECT_EQ(b->gameObject()->scene()->name(), "Roots");
    // The count of 2 below includes b, which was never initialized, so the message doesn't depend
    // on being the accepted root.
    StepFrames(1);
    // Both log the missing QA manager instead of failing.
    EXPECT_EQ(logs().Count("cheatsManager es NULL :: Asignar en el inspector"), 2u);
}

TEST_F(AppRootTest, RegistryInitialisesEveryActiveToolManager) {
    engine::SceneManager::Register(81, "Tools", [](engine::Scene& s) {
        s.CreateObject("ToolA")->AddComponent<ToolA>();
        auto* off = s.CreateObject("ToolOff");
        off->AddComponent<ToolA>();
        // Switched off inside the builder, before the registry's own object is created, so the
        // registry never meets this tool while it is active.
        off->SetActive(false);
        s.CreateObject("Registry")->AddComponent<VarnoxManager>();
    });
    LoadScene(81);
    auto* tool = engine::GameObject::Find("ToolA")->GetComponent<ToolA>();
    EXPECT_EQ(tool->inits, 1);
    // Two ToolA components exist but one is on the inactive object, which leaves a single entry
    // and makes the lookup by type below unambiguous.
    EXPECT_EQ(VarnoxManager::instance()->managers().size(), 1u);
    EXPECT_EQ(VarnoxManager::GetManager<ToolA>(), tool);
    EXPECT_EQ(VarnoxManager::GetManager<OtherTool>(), nullptr);
    EXPECT_TRUE(logs().Contains("ToolA (Tests.Scenes.ToolA)"));
}

}  // namespace
