/*
 * Drives the console window. Awake wires the controls and collects the sections, Start fills the
 * dropdown from them and opens the first, and later choices swap one active section for another.
 * Each section reports through the callback set in Awake, which ends in the result line. Enabling
 * and disabling the component raises the static show and close events.
 */
#include "qa/console/CheatsController.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "qa/cheats/CheatsManager.h"

namespace VarnoxFramework::Cheats {

namespace {

struct ConsoleEvents {
    engine::Event<> show;
    engine::Event<> close;
};

// Held by pointer so that a static reset can replace both events and drop their listeners. Fetch
// the reference anew after a reset; the old object is gone.
ConsoleEvents& Events() {
    static auto events = std::make_unique<ConsoleEvents>();
    static const bool reset =
        engine::RegisterStaticReset([] { events = std::make_unique<ConsoleEvents>(); });
    (void)reset;
    return *events;
}

}  // namespace

engine::Event<>& CheatsController::OnShow() {
    return Events().show;
}

engine::Event<>& CheatsController::OnClose() {
    return Events().close;
}

void CheatsController::Awake() {
    if (sectionsDropdown)
        sectionsDropdown->onValueChanged.AddListener(
            Lifetime(), [this](int index) { OnSectionDropdownChanged(index); });
    if (ShowOnMenu) {
        // The key's presence is the setting. The toggle is set silently, so its handler doesn't
        // write it back.
        ShowOnMenu->SetIsOnWithoutNotify(engine::PlayerPrefs::HasKey(CheatsManager::kQaMenuKey));
        ShowOnMenu->onValueChanged.AddListener(Lifetime(),
                                               [this](bool on) { OnMenuToggleChanged(on); });
    }
    sections.clear();
    for (CheatsUISection* section : gameObject()->GetComponentsInChildren<CheatsUISection>(true)) {
        sections.emplace_back(section);
        section->onResultChanged = [this](const std::string& r) { OnSectionResultChanged(r); };
    }
}

void CheatsController::Start() {
    if (!sectionsDropdown) return;
    std::vector<std::string> names;
    // A null section still adds an empty name, so a dropdown index equals the index in sections.
    for (const auto& section : sections) names.push_back(section ? section->sectionName : "");
    sectionsDropdown->AddOptions(names);
    if (!lastOpenedSection && !sections.empty()) {
        // Set silently and followed by a direct call, so the handler runs once.
        sectionsDropdown->SetValueWithoutNotify(0);
        OnSectionDropdownChanged(0);
    }
}

void CheatsController::OnEnable() {
    engine::Log::Info("Open");
    OnShow().Invoke();
}

void CheatsController::OnDisable() {
    engine::Log::Info("Close");
    OnClose().Invoke();
}

void CheatsController::OnSectionDropdownChanged(int sectionIndex) {
    OnSectionResultChanged("");
    if (sectionIndex < 0 || sectionIndex >= static_cast<int>(sections.size())) return;
    // The old section goes off before the new one goes on. Choosing the open section again then
    // leaves it active; the reverse order would hide it.
    if (lastOpenedSection) lastOpenedSection->Disable();
    lastOpenedSection = sections[static_cast<size_t>(sectionIndex)];
    if (lastOpenedSection) lastOpenedSection->Enable();
}

void CheatsController::OnSectionResultChanged(const std::string& result) {
    if (resultText) resultText->text = "Cheat Result: " + result;
}

void CheatsController::OnMenuToggleChanged(bool selection) {
    CheatsManager* manager = CheatsManager::Instance();
    if (selection) {
        engine::PlayerPrefs::SetString(CheatsManager::kQaMenuKey, engine::DeviceInfo::Id());
        if (manager) manager->ShowButtonInMenu();
    } else {
        engine::PlayerPrefs::DeleteKey(CheatsManager::kQaMenuKey);
        if (manager) manager->HideButtonMenu();
    }
}

}  // namespace VarnoxFramework::Cheats
