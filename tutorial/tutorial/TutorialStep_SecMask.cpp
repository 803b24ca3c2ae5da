/*
 * Points the cursor at a target and waits for a completion signal whose kind is settled at
 * construction. A click or a matching touch goes through BeginFinishing, which waits in a
 * coroutine before notifying; a trigger notifies at once. StartStep sets up the cursor and text
 * before it hooks the signal, and FinishStep removes whichever hook was set, releases locks and
 * hides the cursor and text box.
 */
#include "tutorial/tutorial/TutorialStep_SecMask.h"

#include "tutorial/tutorial/TutorialCursor.h"
#include "tutorial/tutorial/TutorialText.h"

namespace TUTORIAL {

// A waitTime of 0 becomes 0.1 seconds, while 0.25 stays 0.25.
TutorialStep_SecMask::TutorialStep_SecMask(engine::GameObject* area, int stepIndex,
                                           std::string triggeredText, bool orderListener,
                                           bool hideHandForStep, float waitTime)
    : TutorialStep(area, stepIndex),
      triggeredName(std::move(triggeredText)),
      waitTimeBeforeNextMove(waitTime == 0 ? 0.1f : waitTime),
      needsOrderListener(orderListener),
      hideHand(hideHandForStep) {
    typeOfSelection = GetTypeOfSelection(area);
}

TutorialStep_SecMask::TutorialStep_SecMask(engine::GameObject* area, int stepIndex,
                                           TutorialActionTrigger* trigger, bool hideHandForStep)
    : TutorialStep(area, stepIndex), hideHand(hideHandForStep), action(trigger) {
    // The kind is fixed here instead of being derived from the target, so a click on the target is
    // not hooked.
    typeOfSelection = TypeOfSelection::Action;
}

void TutorialStep_SecMask::StartStep() {
    if (cursor) {
        cursor->ActiveCursor();
        cursor->SetNextButton(
            areaToSelect ? engine::ui::RectTransform::Of(areaToSelect.get()) : nullptr, hideHand);
        cursor->EnableRayCastOnChildren(true);
    }
    ShowText();
    SetProgressionMethod(typeOfSelection);
}

void TutorialStep_SecMask::SetProgressionMethod(TypeOfSelection selection) {
    // Hooks capture a weak pointer; a shared one would make the button or trigger a co-owner of
    // the step.
    std::weak_ptr<TutorialStep> weak = weak_from_this();
    switch (selection) {
        case TypeOfSelection::Button: {
            auto hook = [weak] {
                if (auto step = weak.lock())
                    static_cast<TutorialStep_SecMask*>(step.get())->BeginFinishing();
            };
            auto* manager = areaToSelect ? areaToSelect->GetComponent<ButtonManager>() : nullptr;
            if (needsOrderListener && manager) {
                // After the target's own click actions.
                orderedHook_ = ButtonManager::MakeListener(hook);
                hookedManager_ = manager;
                manager->AddListenerToExecuteLast(orderedHook_);
            } else {
                AddClickHook(hook);
            }
            break;
        }
        // There is nothing to subscribe to: an area completes through HandleTouch, and only while
        // requiresTouch is set.
        case TypeOfSelection::Area:
            break;
        case TypeOfSelection::Action:
            if (action) {
                actionSubscription_ = action->OnTriggeringProgression.Add([weak] {
                    if (auto step = weak.lock()) step->NotifyOfStepCompleted();
                });
            }
            break;
    }
}

void TutorialStep_SecMask::HandleTouch(const std::string& touchedName) {
    // Part of the name is enough: with the trigger text "Shop", a touch on "BtnShop_2" matches.
    if (!requiresTouch || touchedName.find(triggeredName) == std::string::npos) return;
    requiresTouch = false;
    BeginFinishing();
}

void TutorialStep_SecMask::BeginFinishing() {
    if (finishing_) return;  // a second click while waiting changes nothing
    finishing_ = true;
    if (engine::Component* host = RoutineHost())
        host->StartCoroutine(Finishing(shared_from_this()));
}

// The self parameter lives in the coroutine frame and keeps the step alive across both waits, even
// if its wrapper drops it meanwhile; reading members after a wait depends on that.
engine::Routine TutorialStep_SecMask::Finishing(std::shared_ptr<TutorialStep> self) {
    co_await engine::NextFrame{};
    co_await engine::WaitForSeconds(waitTimeBeforeNextMove);
    self->NotifyOfStepCompleted();
}

void TutorialStep_SecMask::FinishStep() {
    // The manager removes the same listener object it was given, which is why orderedHook_ is kept
    // after subscribing.
    if (hookedManager_ && orderedHook_) hookedManager_->RemoveListener(orderedHook_);
    orderedHook_.reset();
    RemoveClickHook();
    if (action && actionSubscription_ != 0)
        action->OnTriggeringProgression.Remove(actionSubscription_);
    actionSubscription_ = 0;
    // This matters for steps whose lock was started when the wrapper built them; unlocking also
    // stops a lock still in progress.
    StartUnlock();
    if (cursor) cursor->HideCursor();
    if (TutorialText* texts = TutorialText::Instance()) texts->HideTextBox();
}

}  // namespace TUTORIAL
