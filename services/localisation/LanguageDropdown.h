#pragma once
// The language chooser: lists the supported languages by English name and
// selects the one picked. Positions are places in the supported list, so a
// pick is mapped through that list to its language.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Dropdown.h"

namespace Lexiwell {

class LanguageDropdown : public engine::Component {
    ENGINE_COMPONENT("Lexiwell.LanguageDropdown")
public:
    // Taken from this object when not set.
    engine::Ref<engine::ui::Dropdown> dropdown;

    LanguageDropdown() = default;
    explicit LanguageDropdown(engine::ui::Dropdown* element) : dropdown(element) {}

    // Shows the selected language without reacting to it.
    void OnLocalize();
    // Selects the language at `position` of the list.
    void OnValueChanged(int position);

protected:
    void Start() override;
};

}  // namespace Lexiwell
