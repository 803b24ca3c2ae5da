// A rect is kept between frames and worked out again only when it may have
// changed: a control whose size changed, the controls below it, a control
// moved to another parent; a screen resize reaches every control on the canvas.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui_fixture.h"

namespace {

using engine::GameObject;
using engine::ui::Rect;
using engine::ui::RectTransform;

class RectChangesTest : public tofflins::test::UiFixture {
protected:
    // Panel fills the canvas; A and B sit in it, each with a child filling it.
    void SetUp() override {
        UiFixture::SetUp();
        panel = RectTransform::Of(Box("Panel", {0, 0}, {0, 0}));
        panel->Stretch();
        a = RectTransform::Of(Box("A", {200, 300}, {300, 400}, panel->gameObject()));
        b = RectTransform::Of(Box("B", {700, 300}, {200, 200}, panel->gameObject()));
        inA = Filling("InA", a);
        inB = Filling("InB", b);
        StepFrames(1);
        ReadAll();
    }
    RectTransform* Filling(const char* name, RectTransform* parent) {
        RectTransform* rt = RectTransform::Of(Box(name, {0, 0}, {0, 0}, parent->gameObject()));
        rt->Stretch();
        return rt;
    }
    // Asks every control for its rect, as a frame's drawing does; the rects worked out for it.
    std::uint64_t ReadAll() {
        std::uint64_t before = RectTransform::RectsComputed();
        for (RectTransform* rt : {RectTransform::Of(canvasObject), panel, a, b, inA, inB})
            (void)rt->rect();
        return RectTransform::RectsComputed() - before;
    }

    RectTransform *panel = nullptr, *a = nullptr, *b = nullptr, *inA = nullptr, *inB = nullptr;
};

TEST_F(RectChangesTest, OnlyAChangedControlAndWhatIsBelowItAreWorkedOutAgain) {
    StepFrames(3);
    EXPECT_EQ(ReadAll(), 0u) << "frames in which nothing changed work nothing out";

    std::uint64_t before = RectTransform::RectsComputed();
    a->SetSizeDelta({500, 100});
    StepFrames(1);
    ReadAll();
    EXPECT_EQ(RectTransform::RectsComputed() - before, 2u)
        << "A and the control in it, not the panel, B or its child";
    EXPECT_EQ(inA->rect(), Rect(-250, -50, 500, 100));
    EXPECT_EQ(inB->rect(), Rect(-100, -100, 200, 200));

    // Moved into A, B's child now fills A.
    before = RectTransform::RectsComputed();
    inB->transform()->SetParent(a->transform(), false);
    ReadAll();
    EXPECT_EQ(RectTransform::RectsComputed() - before, 1u);
    EXPECT_EQ(inB->rect(), Rect(-250, -50, 500, 100));

    // A parent that gains a rect transform of its own sizes what is below it from then on.
    GameObject* plain = GameObject::Create("Plain");
    plain->transform()->SetParent(canvasObject->transform(), false);
    RectTransform* under = RectTransform::Of(GameObject::Create("Under"));
    under->transform()->SetParent(plain->transform(), false);
    under->Stretch();
    EXPECT_EQ(under->rect().size(), engine::Vector2(0, 0));
    RectTransform::Of(plain)->SetSizeDelta({40, 60});
    EXPECT_EQ(under->rect().size(), engine::Vector2(40, 60));
}

TEST_F(RectChangesTest, AScreenResizeReachesEveryControlOnTheCanvas) {
    std::uint64_t before = RectTransform::RectsComputed();
    engine::Screen::SetSize(1080, 1600);  // the canvas keeps its width and loses height
    StepFrames(1);
    ReadAll();
    StepFrames(1);
    ReadAll();
    EXPECT_EQ(RectTransform::RectsComputed() - before, 6u)
        << "the canvas and every control on it, once each";
    EXPECT_EQ(panel->rect().size(), RectTransform::Of(canvasObject)->rect().size());
    EXPECT_EQ(panel->rect().size(), engine::Vector2(1080, 1600));
    EXPECT_EQ(inA->rect(), Rect(-150, -200, 300, 400));
}

}  // namespace
