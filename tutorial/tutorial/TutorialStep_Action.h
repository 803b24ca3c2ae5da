#pragma once
// A step without a pointer that waits for an action trigger; the listed
// buttons stay locked meanwhile.

#include "tutorial/tutorial/TutorialActionTrigger.h"
#include "tutorial/tutorial/TutorialStep.h"

namespace TUTORIAL {

class TutorialStep_Action : public TutorialStep {
public:
    TutorialStep_Action(engine::GameObject* area, int index, TutorialActionTrigger* trigger,
                        std::vector<engine::Ref<engine::GameObject>> toLock);

    engine::Ref<TutorialActionTrigger> myTriggerAction;

    // Subscribes to the trigger and starts the lock; called once the step is owned.
    void Arm();
    void StartStep() override;
    void FinishStep() override;

private:
    engine::ListenerId subscription_ = 0;
};

}  // namespace TUTORIAL
