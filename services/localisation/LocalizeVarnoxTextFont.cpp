/*
 * Keeps a label in step with the core's current rich font and pack material by registering
 * ApplyFont under this component and removing it again on disable. Nothing is cached, so each
 * event reads both afresh.
 */
#include "services/localisation/LocalizeVarnoxTextFont.h"

#include "services/localisation/Localization.h"

namespace Lexiwell {

void LocalizeVarnoxTextFont::OnEnable() {
    if (Localization* core = Localization::Instance()) {
        core->AddOnLocalizeEvent(*this, [this] { ApplyFont(); });
    }
}

void LocalizeVarnoxTextFont::OnDisable() {
    if (Localization* core = Localization::Instance()) core->RemoveOnLocalizeEvent(*this);
}

void LocalizeVarnoxTextFont::ApplyFont() {
    Localization* core = Localization::Instance();
    engine::ui::RichText* element = text.get();
    if (!core || !element) return;
    // Font and material are decided separately; whichever the core lacks leaves the label's
    // present one in place.
    if (core->CurrentRichFont) element->font = core->CurrentRichFont;
    if (core->CurrentFontMaterial) {
        if (auto material = core->CurrentFontMaterial->GetMaterial(MaterialId)) {
            element->materialName = material->name;
        }
    }
}

}  // namespace Lexiwell
