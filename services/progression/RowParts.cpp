/*
 * Collects the widgets of a row once, so that callers need not know its child order. Child and On
 * both pass null through, which lets lookups be chained without checks in between.
 */
#include "services/progression/RowParts.h"

#include <string>

#include "engine/core/Log.h"
#include "services/widgets/ProgressBarAchivements.h"

namespace {

engine::GameObject* Child(engine::GameObject* parent, int index) {
    if (!parent || index >= parent->transform()->childCount()) return nullptr;
    return parent->transform()->GetChild(index)->gameObject();
}

template <class T>
T* On(engine::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

RowParts RowParts::Of(engine::GameObject* row) {
    RowParts parts;
    parts.title = On<engine::ui::Text>(Child(row, 0));
    parts.description = On<engine::ui::Text>(Child(row, 1));
    // A row with only three children gives null here, and the claim button, its image, reward text
    // and icon then all stay null.
    engine::GameObject* button = Child(row, 3);
    parts.claim = On<engine::ui::Button>(button);
    parts.claimImage = On<engine::ui::Image>(button);
    parts.reward = button ? button->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
    parts.currencyIcon = On<engine::ui::Image>(Child(button, 0));
    parts.bar = row ? row->GetComponentInChildren<ProgressBarAchivements>(true) : nullptr;
    if (!parts.claim) {
        engine::Log::Error("The row " + (row ? row->name : std::string("(none)")) +
                           " has no claim button as its child 3");
    }
    return parts;
}
