/*
 * Adds the label reference and two independent switches to the keyed base, which keeps the key,
 * the parameters and the event registration.
 */
#pragma once
// A plain UI label by key; it also takes the language's plain font.

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "services/localisation/LocalizedTextComponent.h"

namespace Lexiwell {

class LocalizedText : public LocalizedTextComponent {
    ENGINE_COMPONENT("Lexiwell.LocalizedText")
public:
    engine::Ref<engine::ui::Text> text;
    bool textApply = true;
    // When off, SetText returns before it looks at the language's font, so a missing font is not
    // logged either.
    bool fontApply = true;

    LocalizedText() = default;
    LocalizedText(engine::ui::Text* element, std::string key)
        : LocalizedTextComponent(std::move(key)), text(element) {}

    // Overwrites a reference given to the constructor.
    void Reset() override { text = GetComponent<engine::ui::Text>(); }

protected:
    // OnLocalize passes this pointer to SetText even when it is null.
    engine::ui::Text* Element() const override { return text.get(); }
    void SetText(engine::ui::Text* element, const std::string& value, bool fallback) override;
    void UpdateAlignment(engine::ui::Text* element, LanguageDirection direction) override;
};

}  // namespace Lexiwell
