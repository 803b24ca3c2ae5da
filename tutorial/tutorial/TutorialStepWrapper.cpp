/*
 * Turns one authored record into a running step: the kind picks a concrete class, and the record's
 * target, list, text and picture become constructor arguments. Build also starts the lock for the
 * kinds that need one, so locking begins before the step itself starts. StartStep then copies the
 * record's completion callbacks into the new object and starts it; later touches go to that same
 * object until another start replaces it.
 */
#include "tutorial/tutorial/TutorialStepWrapper.h"

#include "tutorial/tutorial/TutorialActionTrigger.h"
#include "tutorial/tutorial/TutorialStep_Action.h"
#include "tutorial/tutorial/TutorialStep_SecMask.h"
#include "tutorial/tutorial/TutorialStep_SecNoMask.h"
#include "tutorial/tutorial/TutorialStep_TalkingPet.h"

namespace TUTORIAL {

namespace {

TutorialActionTrigger* TriggerOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<TutorialActionTrigger>() : nullptr;
}

}  // namespace

std::shared_ptr<TutorialStep> TutorialStepWrapper::Build(int stepIndex) {
    engine::GameObject* target = selectedButton.get();
    switch (typeStep) {
        case TutorialStepType::TutorialStep_SecMask:
            return std::make_shared<TutorialStep_SecMask>(target, stepIndex, triggeredText,
                                                          needsOrderListener, hideHand);
        case TutorialStepType::TutorialStep_SecNoMask:
            return std::make_shared<TutorialStep_SecNoMask>(target, stepIndex, desacitveButtonsR);
        case TutorialStepType::TutorialStep_TalkingPet:
            return std::make_shared<TutorialStep_TalkingPet>(stepIndex);
        case TutorialStepType::TutorialStep_TalkingPet_Img:
            // From now on the manager treats it as any mascot step.
            typeStep = TutorialStepType::TutorialStep_TalkingPet;
            return std::make_shared<TutorialStep_TalkingPet>(stepIndex, spriteToShow);
        case TutorialStepType::TutorialStep_Action: {
            auto step = std::make_shared<TutorialStep_Action>(
                target, stepIndex, TriggerOf(selectedButton), desacitveButtonsR);
            // Arm can't be part of the constructor: it calls weak_from_this, which gives an empty
            // pointer until a shared_ptr owns the step.
            step->Arm();
            return step;
        }
        case TutorialStepType::TutorialStep_SecMask_Action: {
            // For this kind the first listed object carries the trigger and the list is not used
            // for locking; an empty list gives a null trigger.
            TutorialActionTrigger* trigger =
                desacitveButtonsR.empty() ? nullptr : TriggerOf(desacitveButtonsR.front());
            return std::make_shared<TutorialStep_SecMask>(target, stepIndex, trigger, hideHand);
        }
        case TutorialStepType::TutorialStep_SecMask_HandleBtns: {
            auto step = std::make_shared<TutorialStep_SecMask>(target, stepIndex, triggeredText,
                                                               false, hideHand);
            // This constructor takes no lock list, so the list has to be filled in before
            // StartLock works through it.
            step->buttonsToDesactive = desacitveButtonsR;
            step->StartLock();
            return step;
        }
    }
    return nullptr;
}

void TutorialStepWrapper::StartStep(int stepIndex) {
    myStepImplementation = Build(stepIndex);
    // A kind outside the enum builds nothing: index and RequiresTouch keep their previous values,
    // and HandleTouch does nothing while the pointer is null.
    if (!myStepImplementation) return;
    index = stepIndex;
    RequiresTouch = myStepImplementation->requiresTouch;
    // The callbacks go in before the start, so even a completion during StartStep would find them.
    myStepImplementation->OnCompletingStep.AddAll(OnCompletingStep);
    myStepImplementation->StartStep();
}

void TutorialStepWrapper::HandleTouch(const std::string& touchedName) {
    if (myStepImplementation) myStepImplementation->HandleTouch(touchedName);
}

}  // namespace TUTORIAL
