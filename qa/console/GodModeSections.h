#pragma once
// The console's god-mode tabs: cheat classes and their methods, and the
// saved variables by collection with pending edits saved or dropped together.

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "qa/cheats/CheatMethodInfo.h"
#include "qa/console/CheatsUISection.h"
#include "qa/console/ConsoleRows.h"

namespace VarnoxFramework::Cheats {

class GodModeMethodsCheatsUISection : public CheatsUISection {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.GodModeMethodsCheatsUISection")

    RowTemplate classButtonTemplate;  // a button whose first child carries the label
    RowTemplate methodRowTemplate;    // a MethodUIElement row
    engine::Ref<engine::GameObject> methodsContent;
    engine::Ref<engine::ui::InputField> filterText;
    engine::Ref<engine::ui::Button> filterClear;
    engine::Ref<engine::ui::Button> returnFromClass;
    std::vector<CheatMethodInfo> methods;
    std::vector<std::string> Class;
    int OnClass = -1;

    void AddAllClasses();
    void OnOpenClass(int index);
    void OnReturnButtonClick();
    void OnClearFilter();
    void OnChangeFilter(const std::string& value);

protected:
    void Awake() override;
    void OnEnable() override;
};

class GodModeVarsCheatsUISection : public CheatsUISection {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.GodModeVarsCheatsUISection")

    static constexpr size_t kFilterRows = 15;

    RowTemplate collectionButtonTemplate;  // label first child, pending marker second
    RowTemplate variableRowTemplate;       // a VariableUIElement row
    engine::Ref<engine::GameObject> variablesContent;
    engine::Ref<engine::ui::InputField> filterText;
    engine::Ref<engine::ui::Button> filterClear;
    engine::Ref<engine::GameObject> FootButtons;
    engine::Ref<engine::ui::Button> cancel;
    engine::Ref<engine::ui::Button> save;
    engine::Ref<engine::ui::Button> returnFromCollection;
    std::vector<std::string> Collections;
    int OnCollection = -1;

    void AddAllCollections();
    void OnOpenCollection(int index);
    void OnReturnButtonClick();
    void OnClearFilter();
    void OnChangeFilter(const std::string& value);
    void OnSaveButtonClick();
    void OnCancelButtonClick();
    void ClearVariablesInView();
    void OnCollectionChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace VarnoxFramework::Cheats
