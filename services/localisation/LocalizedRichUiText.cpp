/*
 * Puts a looked-up text on a rich label, with or without animation tags around it, and settles the
 * material index during the first refresh that applies the font. Wrapped text is written before
 * the mesh update, while unwrapped text is written after the font.
 */
#include "services/localisation/LocalizedRichUiText.h"

#include <utility>

#include "services/localisation/Localization.h"

namespace Lexiwell {

namespace {

// The second space-separated word of a material name ("DejaVuSans Outline" -> "Outline").
std::string SecondWord(const std::string& name) {
    // Takes only the word between the first and second space: "Sans Bold Wide" has spaces at 4 and
    // 9, so four characters from 5 give "Bold". A name without a space gives an empty string.
    size_t space = name.find(' ');
    if (space == std::string::npos) return {};
    size_t end = name.find(' ', space + 1);
    return name.substr(space + 1, end == std::string::npos ? std::string::npos : end - space - 1);
}

}  // namespace

bool LocalizedRichUiText::HasEffects() const {
    return pendulumBool || dangleBool || fadeBool || rainbowBool || rotationBool || bounceBool ||
           slideBool || swingBool || waveBool || increaseBool || shakeBool || wiggleBool ||
           !customTextEffects.empty();
}

std::string LocalizedRichUiText::WrapInEffects(std::string text) const {
    const std::pair<bool, const char*> tags[] = {
        {pendulumBool, "pend"}, {dangleBool, "dangle"}, {fadeBool, "fade"},
        {rainbowBool, "rainb"}, {rotationBool, "rot"},  {bounceBool, "bounce"},
        {slideBool, "slide"},   {swingBool, "swing"},   {waveBool, "wave"},
        {increaseBool, "incr"}, {shakeBool, "shake"},   {wiggleBool, "wiggle"},
    };
    for (const auto& [on, tag] : tags) {
        // Each pass encloses the result so far: with fadeBool and waveBool on, fade sits directly
        // around the text and wave around fade.
        if (on) text = "<" + std::string(tag) + ">" + text + "</" + tag + ">";
    }
    for (const auto& name : customTextEffects) text = "<" + name + ">" + text + "</" + name + ">";
    return text;
}

void LocalizedRichUiText::SetText(engine::ui::Text*, const std::string& value, bool) {
    engine::ui::RichText* element = RichElement();
    if (!element) return;
    bool effects = HasEffects();
    if (effects) element->text = WrapInEffects(textApply ? value : element->text);
    // The look must be read before ApplyRichFont overwrites the material name. The index comes
    // from the fallback pack but is later used on the current one, so packs have to list their
    // materials in the same order.
    if (fontApply && MaterialId == -1) {
        const auto& fallbackPack = Localization::Instance()->FallbackFontMaterial;
        std::string look = SecondWord(element->materialName);
        MaterialId = fallbackPack && !look.empty() ? fallbackPack->GetMaterialIndex(look) : 0;
    }
    element->ForceMeshUpdate();
    if (fontApply) ApplyRichFont(*element);
    if (textApply && !effects) element->text = value;
}

}  // namespace Lexiwell
