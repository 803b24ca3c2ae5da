#pragma once
// One authored tutorial step: its target, kind, the objects it locks or
// hides, its trigger text and picture. When its turn comes it builds the step
// of its kind and starts it.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"
#include "tutorial/tutorial/CallbackList.h"
#include "tutorial/tutorial/TutorialStep.h"
#include "tutorial/tutorial/TutorialStepType.h"

namespace TUTORIAL {

class TutorialStepWrapper {
public:
    engine::Ref<engine::GameObject> selectedButton;
    TutorialStepType typeStep = TutorialStepType::TutorialStep_SecMask;
    std::vector<engine::Ref<engine::GameObject>> desacitveButtonsR;
    std::string triggeredText;
    engine::ui::SpritePtr spriteToShow;
    bool needsOrderListener = false;
    bool hideHand = false;

    int index = 0;
    bool RequiresTouch = false;
    std::shared_ptr<TutorialStep> myStepImplementation;
    CallbackList OnCompletingStep;

    void StartStep(int stepIndex);
    void HandleTouch(const std::string& touchedName);

private:
    std::shared_ptr<TutorialStep> Build(int stepIndex);
};

}  // namespace TUTORIAL
