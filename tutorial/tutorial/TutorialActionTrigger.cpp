/*
 * Fires its event from Start or from TriggerAction, whichever matches typeTrigger; the other call
 * does nothing.
 */
#include "tutorial/tutorial/TutorialActionTrigger.h"

namespace TUTORIAL {

void TutorialActionTrigger::Start() {
    if (typeTrigger == TutorialTriggerType::OnAppear) OnTriggeringProgression.Invoke();
}

void TutorialActionTrigger::TriggerAction() {
    if (typeTrigger == TutorialTriggerType::OnAction) OnTriggeringProgression.Invoke();
}

}  // namespace TUTORIAL
