#pragma once
// The QA console's root: a dropdown of tabs, the result line and the toggle
// that puts the console button on this device's menu.

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "qa/console/CheatsUISection.h"

namespace VarnoxFramework::Cheats {

class CheatsController : public engine::Component {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.CheatsController")

    engine::Ref<engine::ui::Dropdown> sectionsDropdown;
    engine::Ref<engine::ui::Text> resultText;
    engine::Ref<engine::ui::Toggle> ShowOnMenu;
    std::vector<engine::Ref<CheatsUISection>> sections;
    engine::Ref<CheatsUISection> lastOpenedSection;

    static engine::Event<>& OnShow();
    static engine::Event<>& OnClose();

    void OnSectionDropdownChanged(int sectionIndex);
    void OnSectionResultChanged(const std::string& result);
    void OnMenuToggleChanged(bool selection);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace VarnoxFramework::Cheats
