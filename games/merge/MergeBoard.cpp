/*
 * Helpers that turn an object's name into a level and reach the cat or label inside a slot.
 */
#include "games/merge/MergeBoard.h"

#include <cctype>
#include <climits>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace merge {

// "Pet_12b3" gives 12; a name without digits gives -1.
int FirstNumberIn(std::string_view name) {
    size_t i = 0;
    while (i < name.size() && !std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
    if (i == name.size()) return -1;
    long long value = 0;
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i) {
        value = value * 10 + (name[i] - '0');
        // Checked at each digit, so value can't overflow; a number beyond int gives -1.
        if (value > INT_MAX) return -1;
    }
    return static_cast<int>(value);
}

engine::GameObject* CatInSlot(engine::GameObject* slot) {
    // A slot's own children come first, so the cat is the child right after them.
    if (!slot || slot->transform()->childCount() <= kSlotOwnChildren) return nullptr;
    return slot->transform()->GetChild(kSlotOwnChildren)->gameObject();
}

void WriteSlotLevel(engine::GameObject* slot, const std::string& text) {
    if (!slot) return;
    if (auto* label = slot->GetComponentInChildren<engine::ui::Text>(true)) label->text = text;
}

}  // namespace merge
