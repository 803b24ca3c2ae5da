// The age slider of the dress-up scene's age screen: a tap anywhere on its
// track, the ends included, sets the age the tap points at.

#include <gtest/gtest.h>

#include <cmath>

#include "content/prefabs/PrivacyPrefabs.h"
#include "content/scenes/SceneShell.h"
#include "engine/app/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/support/AppFixture.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::GameObject;

class AgeSlider : public tofflins::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        engine::SceneManager::Register(90, "AgeSliderTest", [](engine::Scene& scene) {
            GameObject* canvas = content::scenes::SceneShell::Canvas(scene, "Canvas");
            content::scenes::SceneShell::Adopt(content::prefabs::BuildAgeGateSlider(scene), canvas);
            content::scenes::SceneShell::EventSystem(scene);
        });
        LoadScene(90);
        StepFrames(2);
        track_ = GameObject::Find("AgeSlider");
        ASSERT_NE(track_, nullptr);
    }
    // Taps the track `fraction` of its width from the left, at its middle height.
    float TapTrackAt(float fraction) {
        auto* rect = engine::ui::RectTransform::Of(track_);
        engine::Vector2 centre = tofflins::test::ScreenCenterOf(track_);
        float width = rect->rect().size().x;  // the canvas is at the screen's own scale
        tofflins::test::TapAt(app(), {centre.x + (fraction - 0.5f) * width, centre.y});
        StepFrames(1);
        return track_->GetComponent<engine::ui::Slider>()->value();
    }
    GameObject* track_ = nullptr;
};

TEST_F(AgeSlider, EveryPartOfTheTrackSetsTheAgeItPointsAt) {
    struct Case {
        float fraction;
        float age;
    };
    // In an order that never taps on the knob where the last tap left it (that
    // starts a drag of the knob instead).
    const Case cases[] = {{0.5f, 33},  {0.999f, 65}, {0.3f, 20}, {0.985f, 64},
                          {0.002f, 0}, {0.965f, 63}, {0.02f, 1}};
    for (const Case& c : cases) EXPECT_EQ(TapTrackAt(c.fraction), c.age) << c.fraction;
}

}  // namespace
