#pragma once
// A pointing step with the overlay blocking: completes on a click of its
// target, on a selection whose name holds the trigger text (a target without
// a button), or when an action trigger fires; a click finishes one frame and
// waitTimeBeforeNextMove seconds later, and only once.

#include "engine/scene/Ref.h"
#include "services/widgets/ButtonManager.h"
#include "tutorial/tutorial/TutorialActionTrigger.h"
#include "tutorial/tutorial/TutorialStep.h"

namespace TUTORIAL {

class TutorialStep_SecMask : public TutorialStep {
public:
    TutorialStep_SecMask(engine::GameObject* area, int index, std::string triggeredText,
                         bool needsOrderListener, bool hideHand, float waitTime = 0.1f);
    TutorialStep_SecMask(engine::GameObject* area, int index, TutorialActionTrigger* action,
                         bool hideHand);

    TypeOfSelection typeOfSelection = TypeOfSelection::Button;
    std::string triggeredName;
    float waitTimeBeforeNextMove = 0.1f;
    bool needsOrderListener = false;
    bool hideHand = false;
    engine::Ref<TutorialActionTrigger> action;

    void StartStep() override;
    void FinishStep() override;
    void SetProgressionMethod(TypeOfSelection selection) override;
    void HandleTouch(const std::string& touchedName) override;

private:
    void BeginFinishing();
    engine::Routine Finishing(std::shared_ptr<TutorialStep> self);

    bool finishing_ = false;
    ButtonManager::Listener orderedHook_;
    engine::Ref<ButtonManager> hookedManager_;
    engine::ListenerId actionSubscription_ = 0;
};

}  // namespace TUTORIAL
