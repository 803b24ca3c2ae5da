#pragma once
// A rich label in the world by key, with switches for taking the text and
// the language's rich font and material.

#include "services/localisation/LocalizedRichTextComponent.h"

namespace Lexiwell {

class LocalizedRichText : public LocalizedRichTextComponent {
    ENGINE_COMPONENT("Lexiwell.LocalizedRichText")
public:
    bool textApply = true;
    bool fontApply = true;

    using LocalizedRichTextComponent::LocalizedRichTextComponent;

protected:
    void SetText(engine::ui::Text* element, const std::string& value, bool fallback) override;
};

}  // namespace Lexiwell
