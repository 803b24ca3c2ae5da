// Buttons and panels: listener order, press flash, fade-in, hold-to-scroll,
// the close button and the selection marker.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "services/widgets/ButtonManager.h"
#include "services/widgets/ChangeImgOnSelection.h"
#include "services/widgets/CloseButtonController.h"
#include "services/widgets/PanelRevealer.h"
#include "services/widgets/ScrollButton.h"
#include "services/widgets/SwapButton.h"
#include "tests/services/widgets_fixture.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::Sprite;

class WidgetControlsTest : public tofflins::test::WidgetsFixture {};

// Checks that a listener registered as last stays behind ones added after it, and that removing it
// ends the special treatment.
TEST_F(WidgetControlsTest, ButtonManagerKeepsItsListenerLast) {
    auto* button = GameObject::Create("Wear")->AddComponent<engine::ui::Button>();
    auto* manager = button->gameObject()->AddComponent<ButtonManager>();
    manager->button = button;
    std::vector<std::string> heard;
    // Each listener records its own word, so the order of words in heard is the order in which the
    // button called them.
    auto say = [&heard](std::string word) {
        return ButtonManager::MakeListener([&heard, word] { heard.push_back(word); });
    };

    manager->AddListenerBeforeLast(say("alone"));  // no last one yet: simply added
    auto last = say("last");
    manager->AddListenerToExecuteLast(last);
    // Plain appending would give alone, last, b, c. The manager has to slip b and then c in ahead
    // of last, and keep them in the order they were added.
    manager->AddListenerBeforeLast(say("b"));
    manager->AddListenerBeforeLast(say("c"));
    button->Press();
    EXPECT_EQ(heard, (std::vector<std::string>{"alone", "b", "c", "last"}));

    heard.clear();
    // The removal passes the same listener object that was registered, so last has to be kept in a
    // variable rather than made again.
    manager->RemoveListener(last);
    manager->AddListenerBeforeLast(say("d"));  // nothing is kept last any more: appended
    button->Press();
    EXPECT_EQ(heard, (std::vector<std::string>{"alone", "b", "c", "d"}));
}

TEST_F(WidgetControlsTest, SwapButtonPressedAgainRestartsTheFlash) {
    auto* image = GameObject::Create("Heart")->AddComponent<Image>();
    auto* swap = image->gameObject()->AddComponent<SwapButton>();
    swap->TargeImage = image;
    swap->sp1 = Sprite::Create("resting", 10, 10);
    swap->sp2 = Sprite::Create("pressed", 10, 10);

    swap->SwapSprite();
    EXPECT_EQ(image->sprite, swap->sp2);
    // This is short enough that the flash is still running when the second call comes.
    StepSeconds(0.1);
    swap->SwapSprite();  // sp1 back and sp2 again in the same call
    EXPECT_EQ(image->sprite, swap->sp2);
    StepSeconds(0.15);  // the first flash would have ended here
    EXPECT_EQ(image->sprite, swap->sp2);
    // Now 0.3 s have passed since the second call, against 0.15 s at the check before. The flash
    // therefore has to outlast 0.15 s and be over by 0.3 s, counted from the latest press.
    StepSeconds(0.15);
    EXPECT_EQ(image->sprite, swap->sp1);
}

TEST_F(WidgetControlsTest, PanelRevealerFadesInOnEnableAndFromWhereItIsWhenRestarted) {
    GameObject* panel = GameObject::Create("Panel");
    auto* group = panel->AddComponent<engine::ui::CanvasGroup>();
    group->alpha = 0;
    // The panel is switched off before the revealer is added, so the enabling that starts the fade
    // is the SetActive(true) below and the timing starts there.
    panel->SetActive(false);
    panel->AddComponent<PanelRevealer>();

    panel->SetActive(true);
    StepSeconds(0.5);
    // The tolerance of 0.03 leaves room for a frame more or less: one frame of 1/60 s moves a
    // one-second fade by about 0.017.
    EXPECT_NEAR(group->alpha, 0.5f, 0.03f);

    panel->GetComponent<PanelRevealer>()->StartReveal();  // from 0.5, over a whole second
    StepSeconds(0.5);
    // Half of the remaining 0.5 is added to the 0.5 already reached, which gives 0.75. A restart
    // from zero would read 0.5 here, and the first fade left running would read 1.
    EXPECT_NEAR(group->alpha, 0.75f, 0.03f);
    // That makes 1.1 s since the restart, past the end of the fade, so alpha has to be exactly 1
    // and not merely close.
    StepSeconds(0.6);
    EXPECT_EQ(group->alpha, 1.0f);

    panel->SetActive(false);
    // Hiding the panel puts alpha back to 0 at once, without a frame, so the next reveal starts
    // from transparent.
    EXPECT_EQ(group->alpha, 0.0f);
}

TEST_F(WidgetControlsTest, ScrollButtonPushesTheContentAgainstItsSide) {
    auto* view = GameObject::Create("Shelf")->AddComponent<engine::ui::ScrollRect>();
    auto* button = GameObject::Create("Arrow")->AddComponent<ScrollButton>();
    button->scrollRect = view;
    struct Case {
        int direction;
        Vector2 velocity;
    };
    // Directions 0 to 3 push right, left, up and down in terms of velocity. The value 7 matches
    // none of them and has to act like 3.
    const Case cases[] = {
        {0, {500, 0}}, {1, {-500, 0}}, {2, {0, 500}}, {3, {0, -500}}, {7, {0, -500}},
    };
    engine::ui::PointerEventData press(nullptr);
    for (const Case& c : cases) {
        button->myDirection = static_cast<DirectionScrollButton>(c.direction);
        button->OnPointerDown(press);
        EXPECT_TRUE(button->isPressing);
        // The force is applied by a direct call and read back before a frame runs, so the scroll
        // view has no chance to change the velocity in between.
        button->ApplyScrollForce();
        EXPECT_EQ(view->velocity(), c.velocity) << "direction " << c.direction;
        button->OnPointerUp(press);
        EXPECT_FALSE(button->isPressing);
    }
}

TEST_F(WidgetControlsTest, CloseButtonHidesAPanelWithoutAnimatorHalfASecondLater) {
    GameObject* panel = GameObject::Create("Settings");
    auto* close = GameObject::Create("Close")->AddComponent<CloseButtonController>();
    close->grandParentPanel = panel;
    // Without an animator there is no closing animation to play, so the close below goes by the
    // timer alone.
    EXPECT_FALSE(close->ParentHasAnim());

    close->cerrarEstePanel();
    // The checks at 0.45 s and 0.55 s enclose the half second with three frames to spare on either
    // side.
    StepSeconds(0.45);
    EXPECT_TRUE(panel->activeSelf());
    StepSeconds(0.1);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(WidgetControlsTest, SelectionMarkerFollowsTheTappedItem) {
    auto selected = Sprite::Create("selected", 10, 10);
    auto unselected = Sprite::Create("unselected", 10, 10);
    std::vector<GameObject*> items;
    LoadBuiltScene([&](Scene& scene) {
        GameObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::CanvasScaler>();
        scene.CreateObject("EventSystem")->AddComponent<engine::ui::EventSystem>();
        auto* marker = canvas->AddComponent<ChangeImgOnSelection>();
        marker->selected = selected;
        marker->unselected = unselected;
        // The items are 300 high and their centres 1200 apart, so they do not overlap and a tap on
        // one cannot land on the other.
        for (float y : {600.0f, -600.0f}) {
            GameObject* item = scene.CreateObject("Item", canvas);
            auto* rect = engine::ui::RectTransform::Of(item);
            rect->SetSizeDelta({300, 300});
            rect->SetAnchoredPosition({0, y});
            item->AddComponent<Image>();
            // The callback does not say which item was pressed. The marker has to find that out
            // itself, which is why the test sends real taps through an EventSystem instead of
            // calling selectThisImg directly.
            item->AddComponent<engine::ui::Button>()->onClick.AddPersistentListener(
                [marker] { marker->selectThisImg(); });
            items.push_back(item);
        }
    });
    StepFrames(1);

    tofflins::test::TapObject(app(), items[0]);
    EXPECT_EQ(items[0]->GetComponent<Image>()->sprite, selected);
    // The second tap has to do two things: mark the new item and give the earlier one its
    // unselected sprite back.
    tofflins::test::TapObject(app(), items[1]);
    EXPECT_EQ(items[0]->GetComponent<Image>()->sprite, unselected);
    EXPECT_EQ(items[1]->GetComponent<Image>()->sprite, selected);
}

}  // namespace
