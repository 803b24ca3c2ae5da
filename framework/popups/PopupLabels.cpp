/*
 * Resolves the label's Ref on each call and treats an empty one as a normal case, reported by an
 * empty string or false.
 */
#include "framework/popups/PopupLabels.h"

#include "engine/ui/Text.h"

namespace Quorlin::VarnoxFramework {

std::string LabelText(const engine::Ref<engine::ui::Text>& label) {
    engine::ui::Text* text = label.get();
    return text ? text->text : std::string();
}

bool SetLabelText(const engine::Ref<engine::ui::Text>& label, std::string_view text) {
    engine::ui::Text* target = label.get();
    if (!target) return false;
    target->text = std::string(text);
    return true;
}

}  // namespace Quorlin::VarnoxFramework
