#pragma once
// Fills a label once, when created: the text of the entry matching a stored
// preference (or, without one, the phone's language), else the first entry;
// then "{GameName}" becomes the game's name and the replacements apply.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/privacy/LocalizationData.h"
#include "framework/privacy/ReplaceString.h"

namespace engine::ui {
class Text;
}

namespace Quorlin::VarnoxFramework {

class LocalizationString : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.LocalizationString")

    static constexpr const char* kGameNameToken = "{GameName}";

    // Preference key; may be empty.
    std::string playerPref;
    // Entry 0 is the default.
    std::vector<LocalizationData> mydata;
    std::vector<ReplaceString> replaceStrings;
    // None: the label on this object.
    engine::Ref<engine::ui::Text> myText;

    // The text this component puts on its label.
    std::string ChooseText() const;

protected:
    void Awake() override;

private:
    std::string ChosenEntry() const;
};

}  // namespace Quorlin::VarnoxFramework
