/*
 * Puts the looked-up text and the language's plain font on a UI label and mirrors its anchor. The
 * text is written before the font is checked, so a language without a font still shows its words.
 */
#include "services/localisation/LocalizedText.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "services/localisation/AlignmentMirror.h"
#include "services/localisation/Localization.h"

namespace Lexiwell {

void LocalizedText::SetText(engine::ui::Text* element, const std::string& value, bool) {
    if (!element) {
        engine::Log::Warning("Missing Text Component on " + gameObject()->name);
        return;
    }
    if (textApply) element->text = value;
    if (!fontApply) return;
    const auto& font = Localization::Instance()->CurrentFont;
    if (!font) {
        engine::Log::Warning("No font for the current language on " + gameObject()->name);
        return;
    }
    // Compared by name, so another font object with the same name does not replace the one in use.
    if (!element->font || element->font->name != font->name) element->font = font;
}

void LocalizedText::UpdateAlignment(engine::ui::Text* element, LanguageDirection direction) {
    // The element needs no null check here, because OnLocalize calls this only when there is one.
    int mirrored = AlignmentMirror::Mirror(static_cast<int>(element->alignment), direction,
                                           AlignmentMirror::UiAnchors());
    element->alignment = static_cast<engine::ui::TextAnchor>(mirrored);
}

}  // namespace Lexiwell
