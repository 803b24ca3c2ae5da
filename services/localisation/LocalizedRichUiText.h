#pragma once
// A rich UI label by key that can wrap its text in animation tags (read by
// the rich-text animation that draws it). With MaterialId -1 it picks, once,
// the material of its current look ("<font> <look>") in the language's pack.

#include <string>
#include <vector>

#include "services/localisation/LocalizedRichText.h"

namespace Lexiwell {

class LocalizedRichUiText : public LocalizedRichText {
    ENGINE_COMPONENT("Lexiwell.LocalizedRichUiText")
public:
    // In wrapping order: the first is innermost.
    bool pendulumBool = false;
    bool dangleBool = false;
    bool fadeBool = false;
    bool rainbowBool = false;
    bool rotationBool = false;
    bool bounceBool = false;
    bool slideBool = false;
    bool swingBool = false;
    bool waveBool = false;
    bool increaseBool = false;
    bool shakeBool = false;
    bool wiggleBool = false;
    std::vector<std::string> customTextEffects;

    LocalizedRichUiText() { MaterialId = -1; }
    LocalizedRichUiText(engine::ui::RichText* element, std::string key)
        : LocalizedRichText(element, std::move(key)) {
        MaterialId = -1;
    }

    // The text wrapped in the tags of every switch that is on, then the custom ones.
    std::string WrapInEffects(std::string text) const;
    bool HasEffects() const;

protected:
    void SetText(engine::ui::Text* element, const std::string& value, bool fallback) override;
};

}  // namespace Lexiwell
