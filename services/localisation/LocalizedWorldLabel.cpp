/*
 * Writes the looked-up text to a plain label and mirrors its alignment through the world-label
 * table. Only SetText checks for a null element, since OnLocalize never calls UpdateAlignment
 * without one.
 */
#include "services/localisation/LocalizedWorldLabel.h"

#include "services/localisation/AlignmentMirror.h"

namespace Lexiwell {

void LocalizedWorldLabel::SetText(engine::ui::Text* element, const std::string& value, bool) {
    if (element) element->text = value;
}

void LocalizedWorldLabel::UpdateAlignment(engine::ui::Text* element, LanguageDirection direction) {
    int mirrored = AlignmentMirror::Mirror(static_cast<int>(element->alignment), direction,
                                           AlignmentMirror::WorldLabel());
    element->alignment = static_cast<engine::ui::TextAnchor>(mirrored);
}

}  // namespace Lexiwell
