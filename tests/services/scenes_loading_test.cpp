// The loading screen: its percent label, and a load by name that waits at
// 0.9 and then lets the scene in.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/app/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/scenes/Loading.h"
#include "tests/support/AppFixture.h"

namespace {

class LoadingTest : public tofflins::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // TargetContent is a marker: finding it means the scene was really built, not just
        // requested.
        engine::SceneManager::Register(
            5, "Target", [](engine::Scene& scene) { scene.CreateObject("TargetContent"); });
    }

    // Fills in the screen before its first frame, when the load begins. The label and the bar are
    // objects of their own rather than children of the screen, so they can be kept while the
    // screen goes away with its scene.
    Loading* MakeScreen(const std::string& sceneName) {
        auto* screen = engine::GameObject::Create("LoadingScreen");
        auto* loading = screen->AddComponent<Loading>();
        loading->sceneToLoad = sceneName;
        loading->percentText =
            engine::GameObject::Create("Percent")->AddComponent<engine::ui::Text>();
        loading->progressImage =
            engine::GameObject::Create("Bar")->AddComponent<engine::ui::Image>();
        label_ = loading->percentText.get();
        bar_ = loading->progressImage.get();
        // Kept through the load, so the last label can be read.
        engine::Object::DontDestroyOnLoad(label_->gameObject());
        engine::Object::DontDestroyOnLoad(bar_->gameObject());
        return loading;
    }

    // Null until MakeScreen() runs, and usable after a scene change only because it keeps their
    // objects alive.
    engine::ui::Text* label_ = nullptr;
    engine::ui::Image* bar_ = nullptr;
};

// For example, 0.125 makes "12.5%", which has five characters and is cut to "12.", losing the
// percent sign. "50%" has three and stays whole, as does the four-character "100%" that the next
// test reads.
TEST_F(LoadingTest, PercentLabelIsTheNumberAndPercentCutToThreeCharactersFromFive) {
    std::vector<std::pair<float, std::string>> cases = {
        {0.455f, "45."}, {0.05f, "5%"}, {0, "0%"}, {0.5f, "50%"}, {0.125f, "12."}, {0.89f, "89%"}};
    for (const auto& [progress, label] : cases)
        EXPECT_EQ(Loading::PercentText(progress), label) << progress;
}

TEST_F(LoadingTest, LoadsTheNamedSceneOnceReadyShowingFullProgress) {
    MakeScreen("Target");
    StepFrames(1);  // first frame: the load starts at no progress
    EXPECT_EQ(label_->text, "0%");
    EXPECT_FLOAT_EQ(bar_->fillAmount(), 0);
    ASSERT_EQ(engine::GameObject::Find("TargetContent"), nullptr);

    StepFrames(1);  // ready: full bar, activation allowed, the scene comes in at frame end
    // Read after the old scene is gone, so the screen must have written it before it was
    // destroyed.
    EXPECT_EQ(label_->text, "100%");
    EXPECT_FLOAT_EQ(bar_->fillAmount(), 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Target");
    EXPECT_NE(engine::GameObject::Find("TargetContent"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("LoadingScreen"), nullptr) << "the old scene is replaced";
}

TEST_F(LoadingTest, AnUnknownSceneIsLoggedAndTheScreenStays) {
    MakeScreen("Nowhere");
    // One frame more than a successful load needs, so a missing "100%" is not just a check made
    // too early.
    StepFrames(3);
    EXPECT_NE(engine::GameObject::Find("LoadingScreen"), nullptr);
    EXPECT_NE(label_->text, "100%");
    EXPECT_TRUE(logs().ContainsSubstring("couldn't be loaded"));
}

}  // namespace
