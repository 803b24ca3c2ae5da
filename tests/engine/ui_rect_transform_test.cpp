// Rectangles from anchors, pivot and size; canvases over the screen; screen
// and world points.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::Canvas;
using engine::ui::CanvasScaler;
using engine::ui::Rect;
using engine::ui::RectTransform;

// Builds on the plain app fixture, without a ready canvas: the first tests work on bare rect
// transforms in world space, and those that need a canvas make their own.
class RectTransformTest : public tofflins::test::AppFixture {
protected:
    // A 400x200 parent centred on world (1000, 500).
    RectTransform* MakeParent() {
        // Spans x 800 to 1200 and y 400 to 600, the numbers the expected corners below are worked
        // from.
        GameObject* p = GameObject::Create("Parent");
        auto* rt = RectTransform::Of(p);
        rt->SetSizeDelta({400, 200});
        p->transform()->localPosition = {1000, 500, 0};
        return rt;
    }
    RectTransform* MakeChild(RectTransform* parent) {
        GameObject* c = GameObject::Create("Child");
        c->transform()->SetParent(parent->transform(), false);
        return RectTransform::Of(c);
    }
};

// Compares x and y only; z is ignored, so a test that cares about depth has to check it itself.
void ExpectNear(Vector3 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveRectAndWorldCorners) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        // Measured from the pivot, which is the origin: adding the pivot's world position gives
        // the two corners below.
        Rect rect;
        Vector2 lowerLeft, upperRight;
    };
    // The pivot lands at the anchor point plus the anchored position, and the size is the anchor
    // span plus the size delta. For the bottom-right case the anchor is (1200, 400) and the pivot
    // (1195, 405), and a rect from -60 to 0 across and 0 to 40 up gives (1135, 405) to (1195,
    // 445). Horizontal stretch has a span of 400, so a delta of -100 leaves 300.
    const Case cases[] = {
        {"centred",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 50},
         {-50, -25, 100, 50},
         {950, 475},
         {1050, 525}},
        {"stretched with 10 inset",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -20},
         {-190, -90, 380, 180},
         {810, 410},
         {1190, 590}},
        {"top-left corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -10},
         {100, 50},
         {0, -50, 100, 50},
         {810, 540},
         {910, 590}},
        {"bottom-right corner",
         {1, 0},
         {1, 0},
         {1, 0},
         {-5, 5},
         {60, 40},
         {-60, 0, 60, 40},
         {1135, 405},
         {1195, 445}},
        {"horizontal stretch",
         {0, .5f},
         {1, .5f},
         {.5f, .5f},
         {0, 30},
         {-100, 40},
         {-150, -20, 300, 40},
         {850, 510},
         {1150, 550}},
    };
    RectTransform* parent = MakeParent();
    for (const Case& c : cases) {
        RectTransform* rt = MakeChild(parent);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        EXPECT_EQ(rt->rect(), c.rect) << c.name;
        // The corners run clockwise: lower left, upper left, upper right, lower right.
        auto corners = rt->GetWorldCorners();
        ExpectNear(corners[0], c.lowerLeft, c.name);
        ExpectNear(corners[1], {c.lowerLeft.x, c.upperRight.y}, c.name);
        ExpectNear(corners[2], c.upperRight, c.name);
        ExpectNear(corners[3], {c.upperRight.x, c.lowerLeft.y}, c.name);
        EXPECT_EQ(rt->anchoredPosition(), c.anchored) << c.name;
    }
}

TEST_F(RectTransformTest, OffsetsAndEdgesAgreeWithAnchoredPositionAndSize) {
    RectTransform* rt = MakeChild(MakeParent());
    rt->Stretch();
    // Offsets are the distances of the lower-left and upper-right corners from their anchors, so
    // insets at the top and right are negative: the width is 400 - 10 - 30 = 360 and the height
    // 200 - 20 - 40 = 140.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->rect().size(), Vector2(360, 140));
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));
    ExpectNear(rt->GetWorldCorners()[0], {810, 420}, "lower-left after offsets");

    // Only the vertical axis is rewritten: the top moves to 600 - 15 = 585 with a height of 50,
    // while the right edge keeps its earlier place at 1200 - 30 = 1170.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 50);
    ExpectNear(rt->GetWorldCorners()[2], {1170, 585}, "top edge inset 15");
    EXPECT_FLOAT_EQ(rt->rect().height, 50);
}

TEST_F(RectTransformTest, ParentResizeKeepsChildrenAnchoredAndTransformStaysTheTruth) {
    RectTransform* parent = MakeParent();
    RectTransform* corner = MakeChild(parent);
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetAnchoredPosition({-10, -10});
    RectTransform* grandchild = MakeChild(corner);
    grandchild->SetAnchors({0, 0}, {0, 0});
    grandchild->SetAnchoredPosition({5, 5});

    // Growing the parent about its centre moves its upper-right corner from (1200, 600) to (1400,
    // 700). The child keeps its anchored position, so its world position has to change instead.
    parent->SetSizeDelta({800, 400});
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10));
    EXPECT_EQ(grandchild->anchoredPosition(), Vector2(5, 5));
    ExpectNear(corner->transform()->position(), {1000 + 400 - 10, 500 + 200 - 10},
               "follows corner");

    // Moving the transform directly moves the rect: both views agree.
    corner->transform()->SetPosition({1000, 500, 0});
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-400, -200));
}

TEST_F(RectTransformTest, CanvasScalerFollowsTheMatchedSide) {
    struct Case {
        int width, height;
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float expected;
    };
    // The scale compares the screen with a 1080x1920 reference. For 1440x1920 the ratios are 4/3
    // across and 1 up: match 0.5 gives their geometric mean, about 1.155, not the average 1.167,
    // while Expand takes the smaller ratio and Shrink the larger.
    const Case cases[] = {
        {1080, 1920, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1},
        {540, 960, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 0.5f},
        {1080, 2400, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1},
        {1080, 2400, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1.25f},
        {1440, 1920, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(4.0f / 3)},
        {1440, 1920, CanvasScaler::ScreenMatchMode::Expand, 0, 1},
        {1440, 1920, CanvasScaler::ScreenMatchMode::Shrink, 0, 4.0f / 3},
    };
    CanvasScaler scaler;
    for (const Case& c : cases) {
        scaler.screenMatchMode = c.mode;
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.width, c.height), c.expected, 1e-4)
            << c.width << "x" << c.height << " match " << c.match;
    }
}

TEST_F(RectTransformTest, OverlayCanvasCoversAnySizeOfScreenInReferenceUnits) {
    engine::Screen::SetSize(540, 960);
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    GameObject* corner = GameObject::Create("TopRight");
    corner->transform()->SetParent(root->transform(), false);
    auto* rt = RectTransform::Of(corner);
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetPivot({1, 1});
    rt->SetSizeDelta({100, 100});
    rt->SetAnchoredPosition({0, 0});
    StepFrames(1);

    EXPECT_EQ(RectTransform::Of(root)->rect().size(), Vector2(1080, 1920));
    ExpectNear(rt->GetWorldCorners()[2], {540, 960}, "upper-right at the screen's corner");
    ExpectNear(rt->GetWorldCorners()[0], {490, 910}, "100 units are 50 pixels");
    // The box covers x 490 to 540 in pixels, so 500 is inside and 480 misses it by 10.
    EXPECT_TRUE(
        engine::ui::RectTransformUtility::RectangleContainsScreenPoint(rt, {500, 920}, nullptr));
    EXPECT_FALSE(
        engine::ui::RectTransformUtility::RectangleContainsScreenPoint(rt, {480, 920}, nullptr));
}

TEST_F(RectTransformTest, CameraCanvasGivesUiObjectsWorldPositionsInCameraUnits) {
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->tag = "MainCamera";
    camObject->transform()->localPosition = {0, 0, -10};
    auto* camera = camObject->AddComponent<engine::Camera>();
    ASSERT_EQ(engine::Camera::main(), camera);

    GameObject* root = GameObject::Create("Canvas");
    auto* c = root->AddComponent<Canvas>();
    c->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
    c->worldCamera = camera;
    root->AddComponent<CanvasScaler>();
    GameObject* corner = GameObject::Create("TopRight");
    corner->transform()->SetParent(root->transform(), false);
    auto* rt = RectTransform::Of(corner);
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetAnchoredPosition({0, 0});
    StepFrames(1);

    // Size 5 over a portrait 1080x1920 screen: x spans +-2.8125, y +-5, 100 in front of the camera.
    Vector3 world = corner->transform()->position();
    EXPECT_NEAR(world.x, 2.8125, 1e-4);
    EXPECT_NEAR(world.y, 5, 1e-4);
    EXPECT_NEAR(world.z, 90, 1e-4);
    // Projecting the corner gives the screen's own corner back. The reverse call takes depth as
    // distance from the camera: 100 in front of one at z -10 is z 90.
    Vector3 screen = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(screen.x, 1080, 1e-2);
    EXPECT_NEAR(screen.y, 1920, 1e-2);
    Vector3 back = camera->ScreenToWorldPoint({540, 960, 100});
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    EXPECT_NEAR(back.z, 90, 1e-4);
}

}  // namespace

// Frames pose the canvases they know of (each one enabled since it was made); every way a
// canvas comes to be, goes and comes back leaves it covering the screen after a resize.
TEST_F(RectTransformTest, EveryLiveCanvasFollowsTheScreenHoweverItCameToBe) {
    engine::Screen::SetSize(540, 960);
    // None of these canvases has a scaler, so a unit is a pixel and the sizes checked at the end
    // are the screen's own.
    auto canvasOn = [](const char* name) {
        GameObject* o = GameObject::Create(name);
        o->AddComponent<Canvas>();
        return o;
    };
    GameObject* first = canvasOn("First");
    GameObject* toggled = canvasOn("Toggled");
    GameObject* hidden = GameObject::Create("Hidden");
    // Deactivated before the canvas is added, so this canvas is not enabled until the object is
    // activated further down.
    hidden->SetActive(false);
    hidden->AddComponent<Canvas>();
    GameObject* gone = canvasOn("Gone");
    StepFrames(1);
    toggled->GetComponent<Canvas>()->SetEnabled(false);
    engine::Object::Destroy(gone);
    // Runs a frame with one canvas disabled and one destroyed, before the others come back or are
    // made.
    StepFrames(1);
    GameObject* later = canvasOn("Later");
    toggled->GetComponent<Canvas>()->SetEnabled(true);
    hidden->SetActive(true);
    // The resize comes after the last canvas is in place, so a single frame has to bring all four
    // to the new size, including two that no earlier frame has seen enabled.
    engine::Screen::SetSize(720, 1280);
    StepFrames(1);
    // The destroyed object is left out, since its pointer may no longer be used.
    for (GameObject* o : {first, toggled, hidden, later}) {
        SCOPED_TRACE(o->name);
        EXPECT_EQ(RectTransform::Of(o)->rect().size(), Vector2(720, 1280));
        ExpectNear(o->transform()->position(), {360, 640}, "centred on the screen");
    }
}
