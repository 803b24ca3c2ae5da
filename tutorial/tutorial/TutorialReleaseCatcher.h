#pragma once
// The mascot panel's full-screen backdrop: a tap on it while the mascot talks
// reaches the tutorial manager as a release, which moves a mascot step on.

#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "tutorial/tutorial/TutorialManager.h"

namespace TUTORIAL {

class TutorialReleaseCatcher : public engine::Component,
                               public engine::ui::IPointerDownHandler,
                               public engine::ui::IPointerUpHandler,
                               public engine::ui::IPointerClickHandler {
    ENGINE_COMPONENT("TUTORIAL.TutorialReleaseCatcher")
public:
    void OnPointerDown(engine::ui::PointerEventData&) override {}
    void OnPointerClick(engine::ui::PointerEventData&) override {}
    void OnPointerUp(engine::ui::PointerEventData& eventData) override {
        if (TutorialManager* manager = TutorialManager::InstanceOrNull())
            manager->OnPointerUp(eventData);
    }
};

}  // namespace TUTORIAL
