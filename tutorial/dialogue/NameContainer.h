/*
 * Wraps the root object and label of a name plate and passes visibility, text, colour and font on
 * to them. Either reference may be unset: the setters check the label first and then change
 * nothing.
 */
#pragma once
// A speaker's name plate: shown with a name, hidden otherwise.

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace DIALOGUE {

class NameContainer {
public:
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::ui::Text> nameText;

    engine::GameObject* Root() const { return root.get(); }
    engine::ui::Text* NameText() const { return nameText.get(); }

    void Show(const std::string& name);
    void Hide();
    void SetNameColor(engine::Color color) {
        if (nameText) nameText->color = color;
    }
    void SetNameFont(engine::ui::FontPtr font) {
        if (nameText) nameText->font = std::move(font);
    }
};

}  // namespace DIALOGUE
