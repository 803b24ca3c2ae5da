/*
 * Looks up the selected object and records presses.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/EventSystem.h"

namespace engine::ui {

GameObject* BaseEventData::selectedObject() const {
    return eventSystem ? eventSystem->currentSelectedGameObject() : nullptr;
}

void PointerEventData::SetPointerPress(GameObject* object) {
    // Pressing the same object again leaves lastPress as it was.
    if (pointerPress.get() != object) lastPress = pointerPress;
    pointerPress = object;
}

}  // namespace engine::ui
