#pragma once
// Completes a tutorial step from the scene: an "on appear" trigger fires on
// its object's first frame, an "on action" trigger when a control or an
// animation calls TriggerAction.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "tutorial/tutorial/TutorialStepType.h"

namespace TUTORIAL {

class TutorialActionTrigger : public engine::Component {
    ENGINE_COMPONENT("TUTORIAL.TutorialActionTrigger")
public:
    engine::Event<> OnTriggeringProgression;
    TutorialTriggerType typeTrigger = TutorialTriggerType::OnAction;

    void TriggerAction();

protected:
    void Start() override;
};

}  // namespace TUTORIAL
