#pragma once
// The method and variable rows of the console's god-mode tabs, with their
// editors.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/save/PersistentTypeData.h"
#include "qa/cheats/CheatMethodInfo.h"
#include "qa/cheats/CheatValue.h"

namespace Quorlin::VarnoxFramework {
class VariableBase;
}

namespace VarnoxFramework::Cheats {

// Makes one object from a template under `parent`.
using RowTemplate = std::function<engine::GameObject*(engine::GameObject* parent)>;

class ParameterUIElement : public engine::Component {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.ParameterUIElement")

    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::InputField> noBoolParameter;
    engine::Ref<engine::ui::Toggle> boolParameter;
    bool isBool = false;
    std::string type;

    void Initialize(const std::string& parameterType, const std::string& name);
    // None for a text that is not a value of the parameter's type.
    std::optional<CheatValue> GetObjectValue() const;
    void ResetValues();
    std::string GetStringValue() const;
};

class MethodUIElement : public engine::Component {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.MethodUIElement")

    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> description;
    engine::Ref<engine::ui::Button> optionButton;
    engine::Ref<engine::ui::Button> Apply;
    engine::Ref<engine::GameObject> ExtraPanel;
    engine::Ref<engine::GameObject> MethodsContainer;
    RowTemplate parameterTemplate;
    CheatMethodInfo cheat;
    std::vector<engine::Ref<ParameterUIElement>> Parameters;
    static engine::Ref<MethodUIElement>& LastPressed();

    void Initialize(const CheatMethodInfo& method);
    void OnClickOption();
    void OpenOption();
    void CloseOption();
    void OnCancel();
    // Runs the method with the editors' values; nothing runs when one can't be read.
    void OnSave();

protected:
    // Rows are made from a template and wired after they wake: bind on the first frame.
    void Start() override;
};

// Edits of saved variables waiting to be saved, for the whole run.
class PendingEdits {
public:
    static std::vector<engine::Guid>& variablesToSaveID();
    static std::vector<std::string>& variablesToSaveValue();
    static std::vector<std::string>& collectionID();
    static std::vector<std::vector<engine::Guid>>& collectionVarsToSave();
    static std::optional<std::string> PendingText(const engine::Guid& id);
    static void Record(const engine::Guid& id, const std::string& collection,
                       const std::string& text);
    static void Drop(const engine::Guid& id);
    static engine::Event<>& OnChanged();
    static void Clear();
};

class DateTimePicker;

class VariableUIElement : public engine::Component {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.VariableUIElement")
    using TypeData = Quorlin::VarnoxFramework::PersistentTypeData::TypeData;

    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> description;
    engine::Ref<engine::ui::Button> optionButton;  // the row's own button
    // One editor group shows, by the variable's type.
    engine::Ref<engine::GameObject> NoBool, Date, Bool;
    engine::Ref<engine::ui::InputField> NoBoolValue;
    engine::Ref<engine::ui::Text> NoBoolDefValue;
    engine::Ref<engine::ui::Button> dateButton, timeButton;
    engine::Ref<engine::ui::Text> dateText, timeText, DateDefValue;
    engine::Ref<engine::ui::InputField> seconds, milliseconds;
    engine::Ref<engine::ui::Toggle> BoolValue;
    engine::Ref<engine::ui::Toggle> selected;
    // The options panel: copy and paste of the value, the default, the date.
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::ui::Button> copyValue, pasteValue, copyDefault, copyDate, pasteDate;
    engine::Ref<DateTimePicker> picker;
    engine::DateTime date;
    std::string originalValue;
    std::string defaultValue;
    TypeData varType = TypeData::String;
    engine::Guid idVariable;
    std::string collection;

    void Initialize(const Quorlin::VarnoxFramework::VariableBase& variable, bool collectionName,
                    std::optional<std::string> newValue);
    void markAsChanged(const std::string& text);
    void onSelectedToSave(bool change);
    static engine::Ref<VariableUIElement>& LastPressed();
    void OnClickOption();
    bool PanelShown() const { return Panel && Panel->activeSelf(); }
    void onClickDate();
    void onClickTime();
    void onValueChangedDate();
    // The date-time editor's value: date, time, seconds and milliseconds as shown.
    std::string DateValueText() const;
    void OnClickCopyNoBooleanValue();
    void OnClickPasteNoBooleanValue();
    void OnClickCopyNoBooleanDefault();
    void OnClickCopyDateValue();
    void OnClickPasteDateValue();
    // A date-time's text with its milliseconds in three digits ("…:30.005").
    static std::string DateText(const engine::DateTime& value);

protected:
    // Rows are made from a template and wired after they wake: bind on the first frame.
    void Start() override;
    void OnEnable() override;

private:
    void ShowDate(const std::optional<engine::DateTime>& value);
    bool filling_ = false;
};

}  // namespace VarnoxFramework::Cheats
