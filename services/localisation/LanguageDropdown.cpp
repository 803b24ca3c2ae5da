/*
 * Connects a dropdown to the localisation core in both directions. Start fills the options and
 * subscribes to both sides; OnLocalize then moves the dropdown to the core's language, and
 * OnValueChanged sends the player's pick to the core.
 */
#include "services/localisation/LanguageDropdown.h"

#include "engine/core/Log.h"
#include "services/localisation/Localization.h"

namespace Lexiwell {

void LanguageDropdown::Start() {
    if (!dropdown) dropdown = GetComponent<engine::ui::Dropdown>();
    Localization* core = Localization::Instance();
    engine::ui::Dropdown* element = dropdown.get();
    if (!core || !element) {
        if (!element) engine::Log::Warning("Missing Dropdown on " + Describe());
        return;
    }
    element->ClearOptions();
    element->AddOptions(core->EnglishLanguageNames());
    core->AddOnLocalizeEvent(*this, [this] { OnLocalize(); });
    element->onValueChanged.AddListener(Lifetime(),
                                        [this](int position) { OnValueChanged(position); });
}

void LanguageDropdown::OnLocalize() {
    Localization* core = Localization::Instance();
    engine::ui::Dropdown* element = dropdown.get();
    if (!core || !element) return;
    int position = core->SelectedLanguageIndex();
    // Set without notifying, or showing a language would count as a pick and select it again. A
    // negative position leaves the dropdown as it is.
    if (position >= 0) element->SetValueWithoutNotify(position);
}

void LanguageDropdown::OnValueChanged(int position) {
    Localization* core = Localization::Instance();
    if (!core) return;
    const auto& supported = core->SupportedLanguages();
    // With no supported list the position is itself the language index. Otherwise it is looked up:
    // with {4, 0, 2}, position 1 selects language 0.
    if (supported.empty()) {
        core->SelectLanguage(position);
        return;
    }
    if (position < 0 || static_cast<size_t>(position) >= supported.size()) {
        engine::Log::Warning("No language at position " + std::to_string(position) +
                             " of the language list");
        return;
    }
    core->SelectLanguage(supported[static_cast<size_t>(position)]);
}

}  // namespace Lexiwell
