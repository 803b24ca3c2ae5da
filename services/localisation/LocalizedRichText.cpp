/*
 * Applies the font first and the text second, each behind its own switch, through the typed rich
 * reference.
 */
#include "services/localisation/LocalizedRichText.h"

namespace Lexiwell {

void LocalizedRichText::SetText(engine::ui::Text*, const std::string& value, bool) {
    engine::ui::RichText* element = RichElement();
    if (!element) return;
    if (fontApply) ApplyRichFont(*element);
    if (textApply) element->text = value;
}

}  // namespace Lexiwell
