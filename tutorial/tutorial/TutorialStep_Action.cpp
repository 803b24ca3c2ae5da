/*
 * Waits for an outside trigger with the cursor switched off and the listed buttons locked. Arm
 * subscribes and locks before StartStep runs, and FinishStep undoes both.
 */
#include "tutorial/tutorial/TutorialStep_Action.h"

#include "tutorial/tutorial/TutorialCursor.h"

namespace TUTORIAL {

TutorialStep_Action::TutorialStep_Action(engine::GameObject* area, int stepIndex,
                                         TutorialActionTrigger* trigger,
                                         std::vector<engine::Ref<engine::GameObject>> toLock)
    : TutorialStep(area, stepIndex), myTriggerAction(trigger) {
    buttonsToDesactive = std::move(toLock);
}

void TutorialStep_Action::Arm() {
    std::weak_ptr<TutorialStep> weak = weak_from_this();
    if (myTriggerAction) {
        // The listener holds only a weak pointer, so the trigger doesn't keep a discarded step
        // alive and a late firing does nothing.
        subscription_ = myTriggerAction->OnTriggeringProgression.Add([weak] {
            if (auto step = weak.lock()) step->NotifyOfStepCompleted();
        });
    }
    StartLock();
}

void TutorialStep_Action::StartStep() {
    if (cursor) cursor->DesactiveCursor();
}

void TutorialStep_Action::FinishStep() {
    if (myTriggerAction && subscription_ != 0)
        myTriggerAction->OnTriggeringProgression.Remove(subscription_);
    // Zero stands for no subscription, so a repeated FinishStep won't remove the listener twice.
    subscription_ = 0;
    StartUnlock();
}

}  // namespace TUTORIAL
