// The keep-alive guard: the first object carrying it lives through scene
// loads; copies in later loads remove themselves.

#include <gtest/gtest.h>

#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "services/widgets/DontDestroyHandler.h"
#include "tests/services/widgets_fixture.h"

namespace {

using engine::GameObject;
using engine::Scene;

class DontDestroyHandlerTest : public tofflins::test::WidgetsFixture {
protected:
    // The builder runs on each load, so each call brings a fresh Keeper and a fresh SceneThing.
    void LoadKeeperScene() {
        LoadBuiltScene([](Scene& scene) {
            scene.CreateObject("Keeper")->AddComponent<DontDestroyHandler>();
            scene.CreateObject("SceneThing");
        });
    }
};

TEST_F(DontDestroyHandlerTest, KeepsTheFirstCopyAcrossSceneLoads) {
    LoadKeeperScene();
    // A Ref turns false once its object is destroyed, so both can still be tested after the next
    // load, when a raw pointer could dangle.
    engine::Ref<GameObject> first(GameObject::Find("Keeper"));
    engine::Ref<GameObject> sceneThing(GameObject::Find("SceneThing"));
    ASSERT_TRUE(first);
    // The guard has moved its object out of the loaded scene into the world's lasting one, which
    // the next load leaves alone.
    EXPECT_EQ(first->scene(), engine::World::Current()->dontDestroyScene());

    LoadKeeperScene();  // the same scene again brings a second copy
    // The frame gives the second copy time to remove itself before the keepers are counted.
    StepFrames(1);
    EXPECT_FALSE(sceneThing);
    ASSERT_TRUE(first);
    auto keepers = engine::Object::FindObjectsOfType<DontDestroyHandler>();
    ASSERT_EQ(keepers.size(), 1u);
    EXPECT_EQ(keepers[0]->gameObject(), first.get());
    EXPECT_EQ(DontDestroyHandler::instance(), keepers[0]);
}

TEST_F(DontDestroyHandlerTest, ANewCopyIsKeptOnceTheKeptOneIsGone) {
    LoadKeeperScene();
    engine::Object::Destroy(GameObject::Find("Keeper"));
    // The destruction takes effect by the end of this frame, and instance() has to be null before
    // a new copy can take the place.
    StepFrames(1);
    EXPECT_EQ(DontDestroyHandler::instance(), nullptr);

    LoadKeeperScene();
    StepFrames(1);
    ASSERT_NE(DontDestroyHandler::instance(), nullptr);
    EXPECT_EQ(DontDestroyHandler::instance()->gameObject(), GameObject::Find("Keeper"));
}

}  // namespace
