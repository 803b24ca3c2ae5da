#pragma once
// Base of the rich labels by key. This form always applies the language's
// rich font, the material `MaterialId` of its pack, and the text; rich
// alignment codes mirror (top, middle and bottom left <-> right).

#include "engine/scene/Ref.h"
#include "engine/ui/RichText.h"
#include "services/localisation/LocalizedTextComponent.h"

namespace Lexiwell {

class LocalizedRichTextComponent : public LocalizedTextComponent {
    ENGINE_COMPONENT("Lexiwell.LocalizedRichTextComponent")
public:
    engine::Ref<engine::ui::RichText> text;
    int MaterialId = 0;

    LocalizedRichTextComponent() = default;
    LocalizedRichTextComponent(engine::ui::RichText* element, std::string key)
        : LocalizedTextComponent(std::move(key)), text(element) {}

    void Reset() override { text = GetComponent<engine::ui::RichText>(); }

protected:
    engine::ui::Text* Element() const override { return text.get(); }
    void SetText(engine::ui::Text* element, const std::string& value, bool fallback) override;
    void UpdateAlignment(engine::ui::Text* element, LanguageDirection direction) override;

    engine::ui::RichText* RichElement() const { return text.get(); }
    // The current rich font and material `MaterialId` of the current pack.
    void ApplyRichFont(engine::ui::RichText& element) const;
};

}  // namespace Lexiwell
