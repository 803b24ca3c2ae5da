// Every registered scene and prefab builds and runs a frame without an
// exception: a builder that breaks shows here before any journey reaches it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "engine/app/SceneManager.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "tests/journeys/boot_fixture.h"

namespace {

// Builds each registered scene and each prefab in turn, runs a frame or two and looks for trouble
// in the log. Exceptions are found by searching the log entries for the word "Exception", so the
// log is cleared before each build to pin a message on the right one. Scenes are separated by a
// restart, prefabs by destroying their root.
class EverySceneAndPrefab : public tofflins::test::BootFixture {
protected:
    std::vector<std::string> Exceptions() {
        std::vector<std::string> found;
        for (const auto& entry : logs().Entries())
            if (entry.message.find("Exception") != std::string::npos)
                found.push_back(entry.message);
        return found;
    }
};

TEST_F(EverySceneAndPrefab, EachSceneBuildsAndRunsAFrame) {
    int built = 0;
    for (int index = 0; index < engine::SceneManager::sceneCountInBuildSettings(); ++index) {
        // Build indexes without a registered scene are skipped and don't count as built.
        if (!engine::SceneManager::IsRegistered(index)) continue;
        SCOPED_TRACE("scene " + std::to_string(index));
        logs().Clear();
        engine::Scene* scene = LoadScene(index);
        ASSERT_NE(scene, nullptr);
        StepFrames(2);
        EXPECT_FALSE(scene->GetRootGameObjects().empty());
        EXPECT_TRUE(Exceptions().empty()) << Exceptions().front();
        ++built;
        Restart();
        // Content is registered again after the restart, before the next index is looked up.
        content::RegisterContent();
    }
    // Keeps the test from passing when nearly every index was skipped.
    EXPECT_GE(built, 4);
}

TEST_F(EverySceneAndPrefab, EachPrefabBuildsAndRunsAFrame) {
    std::vector<std::string> paths = engine::Prefabs::Paths();
    EXPECT_GT(paths.size(), 10u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        logs().Clear();
        engine::GameObject* root = engine::Prefabs::Instantiate(path);
        ASSERT_NE(root, nullptr);
        StepFrames(1);
        EXPECT_TRUE(Exceptions().empty()) << Exceptions().front();
        engine::Object::Destroy(root);
        StepFrames(1);
    }
}

}  // namespace
