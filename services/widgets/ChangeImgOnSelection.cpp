/*
 * Moves a selection mark between list items by swapping sprites, with tempSelected remembering the
 * marked image between clicks.
 */
#include "services/widgets/ChangeImgOnSelection.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

void ChangeImgOnSelection::selectThisImg() {
    // The old mark is cleared before the new one is set, so clicking the marked item again leaves
    // it marked.
    if (engine::ui::Image* previous = tempSelected.get()) previous->sprite = unselected;
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    engine::GameObject* item = events ? events->currentSelectedGameObject() : nullptr;
    engine::ui::Image* image = item ? item->GetComponent<engine::ui::Image>() : nullptr;
    if (!image) {
        engine::Log::Warning(Describe() + ": no selected item with an image to mark");
        tempSelected.reset();
        return;
    }
    image->sprite = selected;
    tempSelected = image;
}
