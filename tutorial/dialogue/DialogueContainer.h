#pragma once
// The dialogue box: its root object and the rich-text label the mascot's
// lines are revealed on. Filled in by the scene.

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace DIALOGUE {

class DialogueContainer {
public:
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::ui::Text> dialogueText;

    void SetDialogueColor(engine::Color color) {
        if (dialogueText) dialogueText->color = color;
    }
    void SetDialogueFont(engine::ui::FontPtr font) {
        if (dialogueText) dialogueText->font = std::move(font);
    }
};

}  // namespace DIALOGUE
