// The event system: taps by screen position reach the topmost graphic's
// handler up the parents, drags go to the first drag handler and cancel the
// click, and a press keeps the selected object.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui_fixture.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Canvas;
using engine::ui::CanvasGroup;
using tofflins::test::DragProbe;
using tofflins::test::PointerProbe;
using tofflins::test::ScreenCenterOf;

class EventSystemTest : public tofflins::test::UiFixture {
protected:
    Button* MakeButton(const std::string& name, Vector2 center, int* clicks,
                       GameObject* parent = nullptr) {
        auto* b = ImageBox(name, center, {200, 100}, parent)->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    void Tap(Vector2 at) { tofflins::test::TapAt(app(), at); }
};

TEST_F(EventSystemTest, TapOnAButtonByScreenPositionClicksItAndSelectsIt) {
    int clicks = 0;
    Button* play = MakeButton("Play", {540, 960}, &clicks);
    EXPECT_EQ(ScreenCenterOf(play->gameObject()), Vector2(540, 960));

    Tap({600, 990});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(selected(), play->gameObject());

    // A real finger (the front end's touch 0) does the same.
    Input::PressTouch(0, {540, 960});
    StepFrames(1);
    EXPECT_EQ(clicks, 1);  // not before the release
    Input::ReleaseTouch(0, {540, 960});
    StepFrames(1);
    EXPECT_EQ(clicks, 2);

    // A tap on empty space clears the selection and clicks nothing.
    Tap({100, 100});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(selected(), nullptr);

    // Not interactable: no click, and a press on it does not select it.
    play->SetInteractable(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(selected(), nullptr);
}

TEST_F(EventSystemTest, PressSelectsInTheSameCallAndBubblesToTheFirstHandlerAbove) {
    int clicks = 0;
    Button* save = MakeButton("Save", {540, 960}, &clicks);
    GameObject* icon = ImageBox("Icon", {100, 50}, {40, 40}, save->gameObject());

    Input::InjectTouch(0, ScreenCenterOf(icon), TouchPhase::Began);
    StepFrames(1);
    EXPECT_EQ(selected(), save->gameObject());  // selected while still held
    Input::InjectTouch(0, ScreenCenterOf(icon), TouchPhase::Ended);
    StepFrames(1);
    EXPECT_EQ(clicks, 1);  // the child image has no handler: the button above takes it

    // An object that only declares a click handler still takes the press and gets its click.
    auto* probe = ImageBox("Clickable", {540, 300}, {100, 100})->AddComponent<PointerProbe>();
    Tap({540, 300});
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(EventSystemTest, DragGoesToTheParentHandlerAndCancelsTheClick) {
    GameObject* list = Box("List", {540, 960}, {600, 800});
    auto* drag = list->AddComponent<DragProbe>();
    int clicks = 0;
    Button* row = MakeButton("Row", {300, 400}, &clicks, list);
    Vector2 start = ScreenCenterOf(row->gameObject());

    tofflins::test::DragFromTo(app(), start, start + Vector2{0, 150});
    EXPECT_EQ(drag->begins, 1);
    EXPECT_GE(drag->drags, 1);
    EXPECT_EQ(drag->ends, 1);
    EXPECT_EQ(drag->lastPosition, start + Vector2(0, 150));
    EXPECT_EQ(clicks, 0);

    // One swipe out and back to where it started is still a drag, not a click.
    const std::pair<Vector2, TouchPhase> swipe[] = {{start, TouchPhase::Began},
                                                    {start + Vector2{0, 60}, TouchPhase::Moved},
                                                    {start, TouchPhase::Moved},
                                                    {start, TouchPhase::Ended}};
    for (auto [at, phase] : swipe) {
        Input::InjectTouch(0, at, phase);
        StepFrames(1);
    }
    EXPECT_EQ(clicks, 0);

    // A wobble within the threshold is still a tap.
    tofflins::test::DragFromTo(app(), start, start + Vector2{4, 3}, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(drag->begins, 2);
}

TEST_F(EventSystemTest, TopmostTargetWinsAndNonTargetsOrBlockedGroupsLetTouchesThrough) {
    auto* back = ImageBox("Back", {540, 960}, {400, 400})->AddComponent<PointerProbe>();
    GameObject* frontObject = ImageBox("Front", {540, 960}, {200, 200});
    auto* front = frontObject->AddComponent<PointerProbe>();
    Vector2 centre{540, 960};

    Tap(centre);
    EXPECT_EQ(front->seen.size(), 3u);
    EXPECT_TRUE(back->seen.empty());

    frontObject->GetComponent<engine::ui::Image>()->raycastTarget = false;
    Tap(centre);
    EXPECT_EQ(back->seen.size(), 3u);

    frontObject->GetComponent<engine::ui::Image>()->raycastTarget = true;
    frontObject->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap(centre);
    EXPECT_EQ(front->seen.size(), 3u);
    EXPECT_EQ(back->seen.size(), 6u);

    // A canvas sorted higher draws later and wins, wherever it sits in the hierarchy.
    GameObject* popupCanvas = GameObject::Create("Popup");
    popupCanvas->transform()->SetAsFirstSibling();
    popupCanvas->AddComponent<Canvas>()->sortingOrder = 5;
    popupCanvas->AddComponent<engine::ui::CanvasScaler>();
    auto* popup =
        ImageBox("Panel", {540, 960}, {100, 100}, popupCanvas)->AddComponent<PointerProbe>();
    Tap(centre);
    EXPECT_EQ(popup->seen.size(), 3u);
    EXPECT_EQ(back->seen.size(), 6u);
}

TEST_F(EventSystemTest, MasksClipTouchesAndAnInvertedImageTakesThemOnlyOutsideTheHole) {
    GameObject* viewport = ImageBox("Viewport", {540, 960}, {200, 200});
    viewport->GetComponent<engine::ui::Image>()->raycastTarget = false;
    viewport->AddComponent<engine::ui::RectMask2D>();
    auto* clipped = ImageBox("Row", {100, 250}, {200, 200}, viewport)->AddComponent<PointerProbe>();
    Tap({540, 1090});  // on the row, above the viewport
    EXPECT_TRUE(clipped->seen.empty());
    Tap({540, 1040});  // on the row, inside the viewport
    EXPECT_EQ(clipped->seen.size(), 3u);

    // The highlight: a hole (a mask) over a button, and an overlay that covers the rest.
    int clicks = 0;
    MakeButton("Target", {300, 300}, &clicks);
    GameObject* hole = ImageBox("Hole", {300, 300}, {200, 100});
    hole->GetComponent<engine::ui::Image>()->raycastTarget = false;
    hole->AddComponent<engine::ui::Mask>();
    GameObject* overlay = ImageBox("Overlay", {100, 50}, {2000, 4000}, hole);
    overlay->GetComponent<engine::ui::Image>()->drawOutsideMask = true;
    auto* blocker = overlay->AddComponent<PointerProbe>();
    Tap({300, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(blocker->seen.empty());
    Tap({800, 1500});
    EXPECT_EQ(blocker->seen.size(), 3u);
}

TEST_F(EventSystemTest, ListenerExceptionsAreLoggedAndTheOtherListenersStillRun) {
    int clicks = 0;
    Button* b = MakeButton("Boom", {540, 960}, &clicks);
    b->onClick.AddListener([] { throw std::runtime_error("listener failed"); });
    int after = 0;
    b->onClick.AddListener([&after] { ++after; });
    b->onClick.AddPersistentListener([&clicks] { clicks += 10; });

    Tap({540, 960});
    EXPECT_EQ(clicks, 11);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(logs().ContainsSubstring("listener failed"));

    // Removing the code's listeners keeps the scene's own.
    b->onClick.RemoveAllListeners();
    Tap({540, 960});
    EXPECT_EQ(clicks, 21);
    EXPECT_EQ(after, 1);
}

TEST_F(EventSystemTest, TwoFingersPressTwoButtonsAtOnce) {
    int left = 0, right = 0;
    MakeButton("Left", {300, 960}, &left);
    MakeButton("Right", {800, 960}, &right);
    Input::InjectTouch(0, {300, 960}, TouchPhase::Began);
    Input::InjectTouch(1, {800, 960}, TouchPhase::Began);
    StepFrames(1);
    EXPECT_EQ(Input::virtualTouchCount(), 2);
    EXPECT_EQ(Input::touchCount(), 0);  // virtual fingers never show as real touches
    Input::InjectTouch(1, {800, 960}, TouchPhase::Ended);
    Input::InjectTouch(0, {300, 960}, TouchPhase::Ended);
    StepFrames(1);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
}

}  // namespace
