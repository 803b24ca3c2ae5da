// A backdrop shared by panels stays while one of them is shown and goes with
// the last, however the panel was hidden.

#include <gtest/gtest.h>

#include "engine/scene/Ref.h"
#include "services/widgets/PanelBackdrop.h"
#include "tests/services/widgets_fixture.h"

namespace {

class WidgetBackdropTest : public tofflins::test::WidgetsFixture {};

TEST_F(WidgetBackdropTest, StaysWhileOneOfItsPanelsIsShownAndGoesWithTheLast) {
    engine::Ref<engine::GameObject> backdrop, first, second;
    LoadBuiltScene([&](engine::Scene& scene) {
        backdrop = engine::Ref<engine::GameObject>(scene.CreateObject("Backdrop"));
        auto* shade = backdrop->AddComponent<PanelBackdrop>();
        first = engine::Ref<engine::GameObject>(scene.CreateObject("First"));
        second = engine::Ref<engine::GameObject>(scene.CreateObject("Second"));
        shade->Cover(first.get());
        shade->Cover(second.get());
    });
    StepFrames(1);
    EXPECT_TRUE(backdrop->activeSelf()) << "both panels are shown";
    first->SetActive(false);
    StepFrames(1);
    EXPECT_TRUE(backdrop->activeSelf()) << "the second still is";
    second->SetActive(false);
    StepFrames(1);
    EXPECT_FALSE(backdrop->activeSelf());

    // Shown again with a panel, it stays until that panel goes.
    backdrop->SetActive(true);
    first->SetActive(true);
    StepFrames(2);
    EXPECT_TRUE(backdrop->activeSelf());
    engine::Object::Destroy(first.get());
    StepFrames(2);
    EXPECT_FALSE(backdrop->activeSelf()) << "a destroyed panel is not shown";
}

}  // namespace
