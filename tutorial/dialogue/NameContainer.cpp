/*
 * Shows or hides a name plate; a blank name still shows it but keeps the previous text.
 */
#include "tutorial/dialogue/NameContainer.h"

#include "engine/core/TextTrim.h"

namespace DIALOGUE {

void NameContainer::Show(const std::string& name) {
    if (root) root->SetActive(true);
    if (nameText && !engine::TextTrim::IsBlank(name)) nameText->text = name;
}

void NameContainer::Hide() {
    if (root) root->SetActive(false);
}

}  // namespace DIALOGUE
