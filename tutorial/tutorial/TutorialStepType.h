#pragma once
// The kinds of authored tutorial step, how a pointing step completes, and
// when an action trigger fires.

namespace TUTORIAL {

enum class TutorialStepType {
    TutorialStep_SecMask = 0,
    TutorialStep_SecNoMask = 1,
    TutorialStep_TalkingPet = 2,
    TutorialStep_TalkingPet_Img = 3,
    TutorialStep_Action = 4,
    TutorialStep_SecMask_Action = 5,
    TutorialStep_SecMask_HandleBtns = 6,
};

enum class TypeOfSelection { Button = 0, Area = 1, Action = 2 };

enum class TutorialTriggerType { OnAppear = 0, OnAction = 1 };

}  // namespace TUTORIAL
