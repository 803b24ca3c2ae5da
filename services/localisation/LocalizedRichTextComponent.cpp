/*
 * Writes the current language's rich font, material name and text to a rich label and mirrors its
 * alignment code. The overrides ignore the plain Text pointer they receive and use RichElement(),
 * which gives access to the rich members.
 */
#include "services/localisation/LocalizedRichTextComponent.h"

#include "services/localisation/AlignmentMirror.h"
#include "services/localisation/Localization.h"

namespace Lexiwell {

void LocalizedRichTextComponent::ApplyRichFont(engine::ui::RichText& element) const {
    Localization* core = Localization::Instance();
    if (!core) return;
    if (core->CurrentRichFont) element.font = core->CurrentRichFont;
    if (core->CurrentFontMaterial) {
        // An id the pack has no material for keeps the old material name, although the font may
        // already have changed.
        if (auto material = core->CurrentFontMaterial->GetMaterial(MaterialId)) {
            element.materialName = material->name;
        }
    }
}

void LocalizedRichTextComponent::SetText(engine::ui::Text*, const std::string& value, bool) {
    engine::ui::RichText* element = RichElement();
    if (!element) return;
    ApplyRichFont(*element);
    element->text = value;
}

void LocalizedRichTextComponent::UpdateAlignment(engine::ui::Text*, LanguageDirection direction) {
    engine::ui::RichText* element = RichElement();
    if (!element) return;
    int code = element->alignmentCode();
    int mirrored = AlignmentMirror::Mirror(code, direction, AlignmentMirror::RichCodes());
    if (mirrored != code) element->SetAlignmentCode(mirrored);
}

}  // namespace Lexiwell
