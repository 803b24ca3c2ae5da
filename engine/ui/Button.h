#pragma once
// A control that runs its click listeners when tapped (pressed and released
// over it without dragging) while interactable.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_COMPONENT("engine.ui.Button")
public:
    UiEvent<> onClick;

    // What a tap does: runs the click listeners when active and interactable.
    void Press();
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
};

}  // namespace engine::ui
