// Scroll views: a drag moves the content, the edges hold or spring back, and
// a flick keeps gliding.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui_fixture.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::ScrollRect;

class ScrollRectTest : public tofflins::test::UiFixture {
protected:
    // The view spans x 340 to 740 and y 760 to 1160, and a drag has to start inside it. The
    // content is 1200 high in a view of 400, so it can scroll 800 units.
    void SetUp() override {
        UiFixture::SetUp();
        GameObject* view = ImageBox("Scroll View", {540, 960}, {400, 400});
        view->AddComponent<engine::ui::RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        GameObject* c = Box("Content", {0, 0}, {0, 1200}, view);
        content = RectTransform::Of(c);
        // Pinned to the view's top edge with the pivot on its own top, the content rests at y 0,
        // and y grows as it scrolls up. The width comes from the anchors, as the size delta is 0
        // across.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        ImageBox("Row", {200, 600}, {400, 1200}, c);
    }
    // Plays one finger's press, moves and release, with a frame after each so that the phases
    // arrive separately. Over 10 frames a 200-unit drag moves 20 a frame.
    void Drag(Vector2 from, Vector2 to, int frames) {
        Input::InjectTouch(0, from, TouchPhase::Began);
        StepFrames(1);
        for (int i = 1; i <= frames; ++i) {
            // The cast keeps the fraction; whole-number division would leave the finger at the
            // start until the last step.
            Input::InjectTouch(0, from + (to - from) * (static_cast<float>(i) / frames),
                               TouchPhase::Moved);
            StepFrames(1);
        }
        Input::InjectTouch(0, to, TouchPhase::Ended);
        StepFrames(1);
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DragMovesTheContentAndTheNormalizedPositionFollows) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // the top is shown
    // Without inertia the content stops at release, so the finger's 200 units can be checked
    // exactly.
    scroll->inertia = false;
    Drag({540, 900}, {540, 1100}, 10);
    EXPECT_NEAR(content->anchoredPosition().y, 200, 0.01);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 200.0f / 800, 1e-4);

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 800, 0.01);
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEdgeAndElasticSpringsBack) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag({540, 1100}, {540, 900}, 5);  // pulling the top further down
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);

    scroll->movementType = ScrollRect::MovementType::Elastic;
    // The finger is held down here instead of using Drag, so that the stretch can be read before
    // the release lets the content spring back.
    Input::InjectTouch(0, {540, 1100}, TouchPhase::Began);
    StepFrames(1);
    Input::InjectTouch(0, {540, 900}, TouchPhase::Moved);
    StepFrames(1);
    float stretched = content->anchoredPosition().y;
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -200);  // resists: less than the finger moved
    Input::InjectTouch(0, {540, 900}, TouchPhase::Ended);
    StepSeconds(1);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5);
}

TEST_F(ScrollRectTest, AFlickKeepsGlidingAfterRelease) {
    Drag({540, 800}, {540, 1000}, 4);
    // Roughly 600 of the 800 units are left at this point, which gives the glide room.
    float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0);
    StepSeconds(0.5);
    EXPECT_GT(content->anchoredPosition().y, released);
}

}  // namespace
