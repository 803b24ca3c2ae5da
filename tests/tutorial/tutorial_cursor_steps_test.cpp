// The tutorial's pointer and its steps: where the hole and hand go, how each
// kind of step completes, locked controls that only warn, the mascot.
#include <gtest/gtest.h>

#include "tests/tutorial/tutorial_fixture.h"
#include "tutorial/tutorial/TutorialActionTrigger.h"

using TUTORIAL::TutorialCursor;
using TUTORIAL::TutorialStepType;
using Kind = TUTORIAL::TutorialStepType;

namespace {

class TutorialStepsTest : public tofflins::test::TutorialFixture {
protected:
    TUTORIAL::TutorialManager* Run(std::vector<TUTORIAL::TutorialStepWrapper> records) {
        // The records are in place before the frame below, on which the manager starts, so the
        // caller gets a run that is already on its first step.
        auto* manager = AddManager(std::move(records), TutorialScene::Tutorial_MergeGame);
        StepFrames(1);
        return manager;
    }
    // The fixture puts the hole's pivot at its lower left corner, so this is a corner and not the
    // centre of the target.
    engine::Vector2 HoleAt() { return engine::ui::RectTransform::Of(hole)->anchoredPosition(); }
    void Tap(engine::GameObject* object) { tofflins::test::TapObject(app(), object); }
};

// The poses run 0 upper left, 1 upper right, 2 lower right, 3 lower left. The last three cases pin
// the borders: x 540 still counts as left, and the vertical split lies at a quarter of the height,
// with y 480 low and 481 high.
TEST(TutorialCursorPose, QuadrantOfTheTargetPicksTheHandPose) {
    struct Case {
        float x, y;
        int pose;
    } cases[] = {{100, 1500, 0}, {900, 1500, 1}, {900, 100, 2}, {100, 100, 3},
                 {540, 1500, 0}, {541, 480, 2},  {541, 481, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(TutorialCursor::PoseFor(c.x, c.y, 1080, 1920), c.pose) << c.x << "," << c.y;
    }
}

TEST_F(TutorialStepsTest, HoleSettlesOnTheTargetWithTheHandAndNoWiderThanTheCanvas) {
    cursor->SetNextButton(engine::ui::RectTransform::Of(btnB), false);
    StepFrames(1);
    // The hand stays hidden while the hole is on its way and appears once it has settled.
    EXPECT_FALSE(hand->activeSelf());
    Settle();
    // BtnB is centred on (800, 1500) and measures 200 by 120, so its lower left corner is (800 -
    // 100, 1500 - 60) = (700, 1440).
    EXPECT_NEAR(HoleAt().x, 700, 0.5);
    EXPECT_NEAR(HoleAt().y, 1440, 0.5);
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_EQ(hand->transform()->localRotation, 90);  // upper right: pose 1

    engine::GameObject* wide = ImageBox("Wide", {540, 400}, {3000, 80});
    // Passing true keeps the hand hidden even after the hole has settled, and the target's width
    // of 3000 is cut to the canvas width of 1080.
    cursor->SetNextButton(engine::ui::RectTransform::Of(wide), true);
    Settle();
    EXPECT_NEAR(engine::ui::RectTransform::Of(hole)->sizeDelta().x, 1080, 0.5);
    EXPECT_FALSE(hand->activeSelf());
}

TEST_F(TutorialStepsTest, HoleWaitsForAGlidingTargetToStop) {
    auto* rect = engine::ui::RectTransform::Of(btnA);
    cursor->SetNextButton(rect, false);
    for (int i = 0; i < 40; ++i) {  // glides for two thirds of a second
        rect->SetAnchoredPosition({200 + 5.0f * i, 1500});
        StepFrames(1);
    }
    Settle();
    // The last position set is 200 + 5 * 39 = 395, and half the button's width of 200 comes off to
    // give the corner, 295. A hole that took its target too early would stop short of that.
    EXPECT_NEAR(HoleAt().x, 200 + 5 * 39 - 100, 0.5);
}

TEST_F(TutorialStepsTest, MaskedButtonStepCompletesAFrameAndATenthAfterItsClickOnce) {
    auto* manager =
        Run({Record(Kind::TutorialStep_SecMask, btnA), Record(Kind::TutorialStep_SecMask, btnB)});
    Settle();
    // The overlay blocks the rest of the screen.
    Tap(btnB);
    EXPECT_TRUE(clicks.empty());
    Tap(btnA);
    Tap(btnA);  // a second click while finishing
    // Both taps reach the button, as the two entries in clicks show, but the step has only begun
    // to finish. The long wait further down proves that the second tap did not skip BtnB's step as
    // well.
    EXPECT_EQ(manager->currentStep, 0);
    StepSeconds(0.15);
    EXPECT_EQ(manager->currentStep, 1);
    StepSeconds(0.3);
    EXPECT_EQ(manager->currentStep, 1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"BtnA", "BtnA"}));
}

TEST_F(TutorialStepsTest, AreaStepCompletesOnASelectionWhoseNameHoldsTheTriggerText) {
    auto record = Record(Kind::TutorialStep_SecMask, area);
    // A match needs only part of the name: "Faldas" is found in "ScrollRectOpcionesFaldas" but not
    // in "BtnB", so selecting the button leaves the step where it is.
    record.triggeredText = "Faldas";
    auto* manager = Run({record, Record(Kind::TutorialStep_SecMask, btnB)});
    Settle();
    EXPECT_TRUE(manager->steps[0].RequiresTouch);
    engine::ui::EventSystem::current()->SetSelectedGameObject(btnB);
    StepSeconds(0.3);
    EXPECT_EQ(manager->currentStep, 0);
    engine::ui::EventSystem::current()->SetSelectedGameObject(area);
    StepSeconds(0.3);
    EXPECT_EQ(manager->currentStep, 1);
}

TEST_F(TutorialStepsTest, ClickThroughStepHidesItsObjectsAndIgnoresLaterClicks) {
    auto first = Record(Kind::TutorialStep_SecNoMask, btnA);
    first.desacitveButtonsR = {locked};
    auto* manager = Run({first, Record(Kind::TutorialStep_SecNoMask, btnB),
                         Record(Kind::TutorialStep_SecMask, btnA)});
    Settle();
    EXPECT_FALSE(locked->activeSelf());
    Tap(btnA);
    // Unlike a masked step, this one has already moved on when Tap returns, and the object it hid
    // is shown again.
    EXPECT_EQ(manager->currentStep, 1);
    EXPECT_TRUE(locked->activeSelf());
    Settle();
    Tap(btnA);  // the overlay lets it through, but the finished step no longer listens
    EXPECT_EQ(manager->currentStep, 1);
}

TEST_F(TutorialStepsTest, LockedButtonsWarnDuringTheStepAndWorkAgainAfterIt) {
    auto record = Record(Kind::TutorialStep_SecMask_HandleBtns, btnA);
    // The second entry was given no Button by the fixture, so the lock also has to cope with an
    // object that has none.
    record.desacitveButtonsR = {locked, area};
    auto* manager = Run({record, Record(Kind::TutorialStep_TalkingPet)});
    Settle();
    // The overlay would swallow the tap before the locked button could answer with its warning, so
    // it is opened for this tap and closed again afterwards.
    cursor->AllowTouchingScreen();
    Tap(locked);
    EXPECT_TRUE(std::find(clicks.begin(), clicks.end(), "Locked") == clicks.end());
    EXPECT_EQ(Toast(), "Finish the previous step first!");
    EXPECT_TRUE(logs().Contains("are we desactivating the buttons?0"));
    cursor->BlockScreenTouch();
    Tap(btnA);
    StepSeconds(0.2);
    ASSERT_EQ(manager->currentStep, 1);
    // The next step's overlay must be out of the way, or a tap that failed to arrive would look
    // like a button still locked.
    cursor->DesactiveCursor();
    clicks.clear();
    Tap(locked);
    EXPECT_EQ(clicks, std::vector<std::string>{"Locked"});
}

TEST_F(TutorialStepsTest, StepEndingBeforeItsLockFinishedLeavesNothingLocked) {
    auto trigger =
        ImageBox("Trigger", {10, 10}, {10, 10})->AddComponent<TUTORIAL::TutorialActionTrigger>();
    auto record = Record(Kind::TutorialStep_Action, trigger->gameObject());
    record.desacitveButtonsR = {locked, btnA, btnB};
    auto* manager = Run({record, Record(Kind::TutorialStep_TalkingPet)});
    trigger->TriggerAction();  // one button locked so far
    EXPECT_EQ(manager->currentStep, 1);
    // Locking goes on one button per frame, so five frames give a lock that outlived its step
    // ample time to reach the other two buttons.
    StepFrames(5);
    cursor->DesactiveCursor();
    for (engine::GameObject* button : {locked, btnA, btnB}) Tap(button);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Locked", "BtnA", "BtnB"}));
}

TEST_F(TutorialStepsTest, MascotSaysTheTextAndIgnoresReleasesForHalfASecond) {
    auto record = Record(Kind::TutorialStep_TalkingPet_Img);
    record.spriteToShow = std::make_shared<engine::ui::Sprite>();
    auto* manager = Run({Record(Kind::TutorialStep_TalkingPet), record});
    EXPECT_TRUE(petPanel->activeSelf());
    StepSeconds(0.3);
    EXPECT_EQ(petLabel->text,
              "Hi there! I'm your Tofflin friend. Let's make a character together!");
    engine::ui::PointerEventData release;
    manager->OnPointerUp(release);
    // The first release comes 0.3 s into the step and is ignored; the second comes at 0.6 s, past
    // the half second, and moves the run on.
    EXPECT_EQ(manager->currentStep, 0);
    StepSeconds(0.3);
    manager->OnPointerUp(release);
    EXPECT_EQ(manager->currentStep, 1);
    // The record was authored as TalkingPet_Img: the manager rewrites its type once the step is
    // shown, so later code sees a plain mascot step.
    EXPECT_EQ(manager->steps[1].typeStep, Kind::TutorialStep_TalkingPet);
    EXPECT_TRUE(engine::GameObject::Find("Picture"));
}

// Between two segments the builder rests for an instant; the mascot goes on
// talking through it to the end of the line.
TEST_F(TutorialStepsTest, MascotSaysASegmentedLineWhole) {
    auto* pet = TUTORIAL::TalkingPetController::Instance();
    ASSERT_NE(pet, nullptr);
    // Markers with an a keep the text so far and those with a c drop it, so the first line ends
    // whole and the second ends with its last segment alone.
    struct Case {
        const char* line;
        const char* shown;
    } cases[] = {{"Hello{a} there{wa 0.5} friend", "Hello there friend"},
                 {"One{c}Two{wc 1}Three", "Three"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        pet->Talk(c.line);
        StepSeconds(2.0);
        EXPECT_EQ(petLabel->VisibleText(), c.shown);
        EXPECT_FALSE(pet->dialogueSystem->isRunningConversation());
    }
}

TEST_F(TutorialStepsTest, TextlessIndexShowsAnInvisibleBoxAndTheMascotSaysNothing) {
    auto* manager =
        Run({Record(Kind::TutorialStep_TalkingPet), Record(Kind::TutorialStep_TalkingPet),
             Record(Kind::TutorialStep_SecMask, btnA)});
    StepSeconds(0.6);
    engine::ui::PointerEventData release;
    manager->OnPointerUp(release);
    StepSeconds(0.6);
    ASSERT_EQ(manager->currentStep, 1);
    manager->OnPointerUp(release);
    ASSERT_EQ(manager->currentStep, 2);  // index 2 carries no text
    // The box is switched on even without text, so its zero alpha is what keeps it from being
    // seen.
    EXPECT_TRUE(textBox->activeSelf());
    EXPECT_EQ(textLabel->text, "");
    EXPECT_FLOAT_EQ(textBox->GetComponent<engine::ui::Image>()->color.a, 0);
}

TEST_F(TutorialStepsTest, OnAppearTriggerFiresOnItsFirstFrameOnly) {
    auto* trigger =
        ImageBox("Appear", {10, 10}, {10, 10})->AddComponent<TUTORIAL::TutorialActionTrigger>();
    // The type is set before the first frame, when the trigger acts on it. The second frame and
    // the direct call below must both add nothing.
    trigger->typeTrigger = TUTORIAL::TutorialTriggerType::OnAppear;
    int fired = 0;
    trigger->OnTriggeringProgression.Add([&] { ++fired; });
    StepFrames(2);
    trigger->TriggerAction();
    EXPECT_EQ(fired, 1);
}

TEST_F(TutorialStepsTest, AcceptedNameMakesTheOverlayBlockAgain) {
    cursor->AllowTouchingScreen();
    cursor->MoveToNextButtonFromInputField("ojos");  // refused by the name rule
    // A refused name leaves the overlay as it was, open to touches; only the accepted one closes
    // it.
    EXPECT_FALSE(overlay->GetComponent<engine::ui::Image>()->raycastTarget);
    cursor->MoveToNextButtonFromInputField("Lulu");
    EXPECT_TRUE(overlay->GetComponent<engine::ui::Image>()->raycastTarget);
    EXPECT_TRUE(cursor->alreadyMovedToConfirmation);
    EXPECT_TRUE(hand->GetComponent<engine::ui::Image>()->raycastTarget);  // the hand is left alone
}

}  // namespace
