#pragma once
// A pointing step with the overlay letting every touch through and the hand
// always shown; the listed objects hide while it runs. A click on the target
// completes it at once.

#include "tutorial/tutorial/TutorialStep.h"

namespace TUTORIAL {

class TutorialStep_SecNoMask : public TutorialStep {
public:
    TutorialStep_SecNoMask(engine::GameObject* area, int index,
                           std::vector<engine::Ref<engine::GameObject>> buttonsToHandle);

    TypeOfSelection typeOfSelection = TypeOfSelection::Button;
    std::vector<engine::Ref<engine::GameObject>> buttonsToHandle;

    void StartStep() override;
    void FinishStep() override;
};

}  // namespace TUTORIAL
