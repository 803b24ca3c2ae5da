/*
 * Runs the console's editable rows. A method row creates one editor per parameter, reads them as
 * typed values on Apply and invokes the cheat. A variable row shows one variable in an editor for
 * its type and reports edits to PendingEdits, which keeps them by variable id, groups them by
 * collection and announces changes. The variables themselves aren't written here. The open row of
 * each kind and the pending lists live in one ConsoleState, which a static reset replaces.
 */
#include "qa/console/ConsoleRows.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TextTrim.h"
#include "engine/platform/Clipboard.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "framework/save/VariableBase.h"
#include "qa/cheats/CheatMethodInvoker.h"
#include "qa/console/DateTimePicker.h"

namespace VarnoxFramework::Cheats {

using engine::NumberText;

namespace {

struct ConsoleState {
    // The rows whose panel is open. The two kinds are tracked apart, so one of each can be open at
    // once.
    engine::Ref<MethodUIElement> lastMethod;
    engine::Ref<VariableUIElement> lastVariable;
    // Parallel lists: values[i] is the pending text for ids[i].
    std::vector<engine::Guid> ids;
    std::vector<std::string> values;
    // Also parallel: groups[g] holds the ids with a pending edit in collections[g]. Record puts an
    // id into one group only.
    std::vector<std::string> collections;
    std::vector<std::vector<engine::Guid>> groups;
    engine::Event<> changed;
};

// Made on first use and replaced as a whole on a static reset, so references into it have to be
// fetched again and not kept.
ConsoleState& State() {
    static auto state = std::make_unique<ConsoleState>();
    static const bool reset =
        engine::RegisterStaticReset([] { state = std::make_unique<ConsoleState>(); });
    (void)reset;
    return *state;
}

// Parses and formats again, so a number looks the same however it was written: "007" as Int
// becomes "7". Text that doesn't parse comes back unchanged.
std::string Normalised(const std::string& text,
                       Quorlin::VarnoxFramework::PersistentTypeData::TypeData type) {
    using T = Quorlin::VarnoxFramework::PersistentTypeData::TypeData;
    switch (type) {
        case T::Int:
            if (auto v = NumberText::ParseInt32(text)) return NumberText::FormatInt(*v);
            return text;
        case T::Float:
            if (auto v = NumberText::ParseFloat(text)) return NumberText::FormatFloat(*v);
            return text;
        case T::Double:
            if (auto v = NumberText::ParseDouble(text)) return NumberText::FormatDouble(*v);
            return text;
        default:
            return text;
    }
}

}  // namespace

void ParameterUIElement::Initialize(const std::string& parameterType, const std::string& name) {
    type = parameterType;
    if (title) title->text = name;
    isBool = type == "Boolean";
    if (noBoolParameter) noBoolParameter->gameObject()->SetActive(!isBool);
    if (boolParameter) boolParameter->gameObject()->SetActive(isBool);
    if (noBoolParameter && !isBool) {
        using Content = engine::ui::InputField::ContentType;
        struct Entry {
            const char* type;
            Content content;
            const char* placeholder;
        };
        // A type outside this table, such as DateTime, keeps the field's existing content type and
        // placeholder.
        static constexpr Entry kEntries[] = {{"Int32", Content::IntegerNumber, "int"},
                                             {"Double", Content::DecimalNumber, "double"},
                                             {"Single", Content::DecimalNumber, "float"},
                                             {"String", Content::Standard, "string"}};
        for (const Entry& entry : kEntries) {
            if (type != entry.type) continue;
            noBoolParameter->contentType = entry.content;
            if (auto* hint = dynamic_cast<engine::ui::Text*>(noBoolParameter->placeholder.get()))
                hint->text = entry.placeholder;
        }
    }
    // Comes after the type is set, since the reset value depends on it.
    ResetValues();
}

void ParameterUIElement::ResetValues() {
    if (boolParameter) boolParameter->SetIsOnWithoutNotify(false);
    if (!noBoolParameter) return;
    // Number fields start at "0" and not empty, so an untouched one can still be read.
    bool number = type == "Int32" || type == "Double" || type == "Single";
    noBoolParameter->SetText(number ? "0" : "");
}

std::string ParameterUIElement::GetStringValue() const {
    if (isBool) return boolParameter && boolParameter->isOn() ? "True" : "False";
    return noBoolParameter ? noBoolParameter->text() : "";
}

// Turns the editor's content into a value of the parameter's type. No value means that the text
// can't be read as that type or that the type isn't handled here; OnSave then refuses to run the
// cheat.
std::optional<CheatValue> ParameterUIElement::GetObjectValue() const {
    if (isBool) return CheatValue(boolParameter && boolParameter->isOn());
    std::string text = noBoolParameter ? noBoolParameter->text() : "";
    if (type == "String") return CheatValue(text);
    if (type == "Int32") {
        if (auto v = NumberText::ParseInt32(text)) return CheatValue(*v);
    } else if (type == "Double") {
        if (auto v = NumberText::ParseDouble(text)) return CheatValue(*v);
    } else if (type == "Single") {
        if (auto v = NumberText::ParseFloat(text)) return CheatValue(*v);
    } else if (type == "DateTime") {
        if (auto v = engine::DateTime::TryParse(text)) return CheatValue(*v);
    }
    return std::nullopt;
}

engine::Ref<MethodUIElement>& MethodUIElement::LastPressed() {
    return State().lastMethod;
}

void MethodUIElement::Start() {
    if (optionButton) optionButton->onClick.AddListener(Lifetime(), [this] { OnClickOption(); });
    if (Apply) Apply->onClick.AddListener(Lifetime(), [this] { OnSave(); });
}

void MethodUIElement::Initialize(const CheatMethodInfo& method) {
    cheat = method;
    if (title) title->text = method.methodName;
    if (description) description->text = method.methodDescription;
    Parameters.clear();
    if (!MethodsContainer || !parameterTemplate) return;
    for (const auto& parameter : method.parameters) {
        engine::GameObject* editor = parameterTemplate(MethodsContainer.get());
        // Counted with the new editor already in the container. If it was added last, index count
        // - 2 puts it just before the former last child: with one fixed child X, [X, a] becomes
        // [a, X] at index 0, and [a, X, b] becomes [a, b, X] at index 1. The max covers a
        // container that was empty.
        int count = MethodsContainer->transform()->childCount();
        editor->transform()->SetSiblingIndex(std::max(0, count - 2));
        auto* element = editor->GetComponent<ParameterUIElement>();
        if (!element) continue;
        element->Initialize(parameter.type, parameter.name);
        Parameters.emplace_back(element);
    }
}

void MethodUIElement::OnClickOption() {
    if (LastPressed().get() == this)
        CloseOption();
    else
        OpenOption();
}

// Closes the row that was open and takes its place as the last pressed. The editors are reset too,
// so a panel opens with default values and not with earlier input.
void MethodUIElement::OpenOption() {
    if (MethodUIElement* previous = LastPressed().get())
        if (previous->ExtraPanel) previous->ExtraPanel->SetActive(false);
    if (ExtraPanel) ExtraPanel->SetActive(true);
    LastPressed() = engine::Ref<MethodUIElement>(this);
    OnCancel();
}

void MethodUIElement::CloseOption() {
    LastPressed() = {};
    if (ExtraPanel) ExtraPanel->SetActive(false);
}

void MethodUIElement::OnCancel() {
    for (auto& parameter : Parameters)
        if (parameter) parameter->ResetValues();
}

// Reads the parameters before calling anything, so one unreadable value stops the cheat. It is
// logged with its position counted from 1, and the typed text stays in place. After a call the
// editors are reset, even when the cheat failed.
void MethodUIElement::OnSave() {
    std::vector<CheatValue> values;
    for (size_t i = 0; i < Parameters.size(); ++i) {
        auto value = Parameters[i] ? Parameters[i]->GetObjectValue() : std::nullopt;
        if (!value) {
            engine::Log::Error("The parameter " + std::to_string(i + 1) + " of " +
                               cheat.methodName + " can't be read as " +
                               (Parameters[i] ? Parameters[i]->type : "") +
                               "; the cheat does not run");
            return;
        }
        values.push_back(*value);
    }
    // A standard exception from the cheat is logged and ends here, so it doesn't leave the button
    // handler.
    try {
        CheatMethodInvoker::Invoke(CheatMethodInvoker::GetInvokeInfo(cheat, values));
    } catch (const std::exception& e) {
        engine::Log::Error(cheat.methodName + " failed: " + e.what());
    }
    OnCancel();
}

// The accessors give the live lists. Code that changes them has to keep each pair aligned and
// invoke OnChanged itself, as Record, Drop and Clear do.
std::vector<engine::Guid>& PendingEdits::variablesToSaveID() {
    return State().ids;
}
std::vector<std::string>& PendingEdits::variablesToSaveValue() {
    return State().values;
}
std::vector<std::string>& PendingEdits::collectionID() {
    return State().collections;
}
std::vector<std::vector<engine::Guid>>& PendingEdits::collectionVarsToSave() {
    return State().groups;
}
engine::Event<>& PendingEdits::OnChanged() {
    return State().changed;
}

// No value means no pending edit, which is different from an edit to empty text.
std::optional<std::string> PendingEdits::PendingText(const engine::Guid& id) {
    auto& ids = State().ids;
    auto at = std::find(ids.begin(), ids.end(), id);
    if (at == ids.end()) return std::nullopt;
    return State().values[static_cast<size_t>(at - ids.begin())];
}

// Keeps the latest text for a variable. The first edit adds the id to the flat lists and to its
// collection's group; a later one only replaces the text, so typing "1", "12", "123" leaves one
// entry with "123".
void PendingEdits::Record(const engine::Guid& id, const std::string& collection,
                          const std::string& text) {
    ConsoleState& s = State();
    auto at = std::find(s.ids.begin(), s.ids.end(), id);
    if (at != s.ids.end()) {
        s.values[static_cast<size_t>(at - s.ids.begin())] = text;
    } else {
        s.ids.push_back(id);
        s.values.push_back(text);
        auto group = std::find(s.collections.begin(), s.collections.end(), collection);
        if (group == s.collections.end()) {
            s.collections.push_back(collection);
            s.groups.emplace_back();
            // The push_back may have moved the storage, so the iterator is taken afresh.
            group = s.collections.end() - 1;
        }
        s.groups[static_cast<size_t>(group - s.collections.begin())].push_back(id);
    }
    s.changed.Invoke();
}

// An id without a pending edit changes nothing and raises no event.
void PendingEdits::Drop(const engine::Guid& id) {
    ConsoleState& s = State();
    auto at = std::find(s.ids.begin(), s.ids.end(), id);
    if (at == s.ids.end()) return;
    // The value goes first: its index comes from the iterator, which erasing from ids invalidates.
    s.values.erase(s.values.begin() + (at - s.ids.begin()));
    s.ids.erase(at);
    for (size_t g = 0; g < s.groups.size(); ++g) {
        std::erase(s.groups[g], id);
        // An emptied group leaves together with its collection name, which keeps the two lists
        // aligned. The loop stops there, since the id was in one group only and the later groups
        // have moved down.
        if (s.groups[g].empty()) {
            s.groups.erase(s.groups.begin() + static_cast<long>(g));
            s.collections.erase(s.collections.begin() + static_cast<long>(g));
            break;
        }
    }
    s.changed.Invoke();
}

void PendingEdits::Clear() {
    ConsoleState& s = State();
    s.ids.clear();
    s.values.clear();
    s.collections.clear();
    s.groups.clear();
    s.changed.Invoke();
}

// Only the milliseconds are padded, so four minutes and nine seconds past seven with 5 ms ends in
// "7:4:9.005".
std::string VariableUIElement::DateText(const engine::DateTime& value) {
    std::string ms = std::to_string(value.Millisecond());
    while (ms.size() < 3) ms = "0" + ms;
    return std::to_string(value.Year()) + "-" + std::to_string(value.Month()) + "-" +
           std::to_string(value.Day()) + " " + std::to_string(value.Hour()) + ":" +
           std::to_string(value.Minute()) + ":" + std::to_string(value.Second()) + "." + ms;
}

// Fills the row from the variable, or from newValue when an edit is already pending, and then
// connects the editor for its type. Call it once per row, as each call adds listeners.
void VariableUIElement::Initialize(const Quorlin::VarnoxFramework::VariableBase& variable,
                                   bool collectionName, std::optional<std::string> newValue) {
    // While this is set, markAsChanged ignores changes, so filling the editors records no edit.
    filling_ = true;
    varType = variable.IdType();
    originalValue = variable.Value();
    defaultValue = variable.DefaultValue();
    idVariable = variable.IdVariable();
    collection = variable.NameCollection();
    std::string name = collectionName ? variable.FullPath() : variable.NameVariable();
    // Keeps the stored value in view while the editor shows a pending one.
    if (varType != TypeData::DateTime) name += " (" + originalValue + ")";
    if (title) title->text = name;
    if (description) description->text = variable.Description();
    if (selected) {
        // Ticked and clickable only when an edit is pending; otherwise there is nothing to take
        // back.
        selected->SetIsOnWithoutNotify(newValue.has_value());
        selected->SetInteractable(newValue.has_value());
    }
    std::string shown = newValue.value_or(originalValue);
    bool isBool = varType == TypeData::Bool;
    bool isDate = varType == TypeData::DateTime;
    auto show = [](const auto& object, bool on) {
        if (object) object->gameObject()->SetActive(on);
    };
    if (Bool) Bool->SetActive(isBool);
    if (Date) Date->SetActive(isDate);
    if (NoBool) NoBool->SetActive(!isBool && !isDate);
    if (!Bool) show(BoolValue, isBool);
    if (!NoBool) show(NoBoolValue, !isBool);
    // The panel offers what the editor shown can copy and paste.
    for (auto* button : {&copyValue, &pasteValue, &copyDefault}) show(*button, !isBool && !isDate);
    for (auto* button : {&copyDate, &pasteDate}) show(*button, isDate);
    if (isBool && BoolValue) {
        BoolValue->SetIsOnWithoutNotify(NumberText::ParseBool(shown).value_or(false));
        BoolValue->onValueChanged.AddListener(
            Lifetime(), [this](bool on) { markAsChanged(on ? "True" : "False"); });
    } else if (isDate && Date) {
        ShowDate(engine::DateTime::TryParse(shown));
        if (DateDefValue) DateDefValue->text = defaultValue;
        // Only these two are listened to: the date and time texts change through the pickers or a
        // paste, which record the edit themselves.
        for (auto* field : {seconds.get(), milliseconds.get()})
            if (field)
                field->onValueChanged.AddListener(
                    Lifetime(), [this](const std::string&) { onValueChangedDate(); });
    } else if (NoBoolValue) {
        // Without a Date object a date is edited as plain text, in DateText's form if it parses
        // and unchanged if not.
        if (isDate) {
            auto parsed = engine::DateTime::TryParse(shown);
            NoBoolValue->SetText(parsed ? DateText(*parsed) : shown);
        } else if (varType != TypeData::Null) {
            NoBoolValue->SetText(Normalised(shown, varType));
        }
        NoBoolValue->onValueChanged.AddListener(
            Lifetime(), [this](const std::string& text) { markAsChanged(text); });
    }
    if (NoBoolDefValue && varType != TypeData::Null && !isDate)
        NoBoolDefValue->text = Normalised(defaultValue, varType);
    if (selected)
        selected->onValueChanged.AddListener(Lifetime(), [this](bool on) { onSelectedToSave(on); });
    filling_ = false;
}

// A text that is not a date-time leaves the editor empty.
void VariableUIElement::ShowDate(const std::optional<engine::DateTime>& value) {
    // The earlier flag is restored and not just cleared, since Initialize calls this while it is
    // still filling. Without the flag, setting the seconds would record a half-filled date.
    bool was = filling_;
    filling_ = true;
    if (value) date = *value;
    auto number = [&](int n) { return value ? std::to_string(n) : std::string(); };
    if (dateText)
        dateText->text =
            value ? number(date.Year()) + "-" + number(date.Month()) + "-" + number(date.Day())
                  : "";
    if (timeText) timeText->text = value ? number(date.Hour()) + ":" + number(date.Minute()) : "";
    if (seconds) seconds->SetText(number(date.Second()));
    if (milliseconds) milliseconds->SetText(number(date.Millisecond()));
    filling_ = was;
}

// The milliseconds are written in three digits: "30.5" would read as 500 ms
// where the field shows 5.
std::string VariableUIElement::DateValueText() const {
    std::string ms = milliseconds ? milliseconds->text() : "";
    // Digits and an empty field are padded, so "5" gives "005" and "" gives "000"; other text is
    // passed on as typed.
    bool digits = !ms.empty() && ms.find_first_not_of("0123456789") == std::string::npos;
    if (digits || ms.empty())
        while (ms.size() < 3) ms = "0" + ms;
    return (dateText ? dateText->text : "") + " " + (timeText ? timeText->text : "") + ":" +
           (seconds ? seconds->text() : "") + "." + ms;
}

void VariableUIElement::onValueChangedDate() {
    markAsChanged(DateValueText());
}

namespace {

// Whole numbers separated by `separator`, exactly `count` of them; none otherwise.
std::optional<std::vector<int>> Numbers(const std::string& text, char separator, size_t count) {
    // With ':' and a count of 2, "7:45" has its separator at 1, which gives "7"; the search from 2
    // finds none, so substr runs to the end and gives "45".
    std::vector<int> numbers;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        auto part = NumberText::ParseInt32(text.substr(start, end - start));
        if (!part) return std::nullopt;
        numbers.push_back(*part);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

}  // namespace

void VariableUIElement::onClickDate() {
    auto parts = dateText ? Numbers(dateText->text, '-', 3) : std::nullopt;
    // A date text that is empty or malformed opens no picker.
    if (!parts || !picker) return;
    // The row may be gone by the time the picker answers, so the callback holds a reference it can
    // check.
    engine::Ref<VariableUIElement> self(this);
    picker->OpenDate((*parts)[0], (*parts)[1], (*parts)[2], [self](int y, int m, int d) {
        if (!self || !self->dateText) return;
        self->dateText->text =
            std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d);
        self->markAsChanged(self->DateValueText());
    });
}

// Follows the same path as the date; seconds and milliseconds stay as their fields show them.
void VariableUIElement::onClickTime() {
    auto parts = timeText ? Numbers(timeText->text, ':', 2) : std::nullopt;
    if (!parts || !picker) return;
    engine::Ref<VariableUIElement> self(this);
    picker->OpenTime((*parts)[0], (*parts)[1], [self](int h, int m) {
        if (!self || !self->timeText) return;
        self->timeText->text = std::to_string(h) + ":" + std::to_string(m);
        self->markAsChanged(self->DateValueText());
    });
}

void VariableUIElement::OnClickCopyNoBooleanValue() {
    if (NoBoolValue) engine::Clipboard::SetText(NoBoolValue->text());
}

void VariableUIElement::OnClickPasteNoBooleanValue() {
    // The field's change handler records the pasted text as an edit.
    if (NoBoolValue) NoBoolValue->SetText(engine::Clipboard::GetText());
}

void VariableUIElement::OnClickCopyNoBooleanDefault() {
    if (NoBoolDefValue) engine::Clipboard::SetText(NoBoolDefValue->text);
}

void VariableUIElement::OnClickCopyDateValue() {
    engine::Clipboard::SetText(DateValueText());
}

void VariableUIElement::OnClickPasteDateValue() {
    // Space around the copied text is ignored, and text that isn't a date-time leaves the row
    // untouched.
    auto value = engine::DateTime::TryParse(engine::TextTrim::Trim(engine::Clipboard::GetText()));
    if (!value) return;
    ShowDate(value);
    // ShowDate fills the fields silently, so the edit is recorded here, once, with the text
    // rebuilt from them.
    markAsChanged(DateValueText());
}

engine::Ref<VariableUIElement>& VariableUIElement::LastPressed() {
    return State().lastVariable;
}

void VariableUIElement::Start() {
    if (optionButton) optionButton->onClick.AddListener(Lifetime(), [this] { OnClickOption(); });
    const std::pair<engine::Ref<engine::ui::Button>*, void (VariableUIElement::*)()> bindings[] = {
        {&dateButton, &VariableUIElement::onClickDate},
        {&timeButton, &VariableUIElement::onClickTime},
        {&copyValue, &VariableUIElement::OnClickCopyNoBooleanValue},
        {&pasteValue, &VariableUIElement::OnClickPasteNoBooleanValue},
        {&copyDefault, &VariableUIElement::OnClickCopyNoBooleanDefault},
        {&copyDate, &VariableUIElement::OnClickCopyDateValue},
        {&pasteDate, &VariableUIElement::OnClickPasteDateValue}};
    // Absent buttons are skipped. The handler is copied into the lambda, because the table is gone
    // when Start returns.
    for (const auto& [button, action] : bindings)
        if (*button)
            (*button)->onClick.AddListener(Lifetime(),
                                           [this, action = action] { (this->*action)(); });
}

void VariableUIElement::OnEnable() {
    if (Panel) Panel->SetActive(false);
    // Shown again with its panel closed: the next tap opens it.
    if (LastPressed().get() == this) LastPressed() = {};
}

// One row's panel open at a time; a toggle row has nothing to copy.
void VariableUIElement::OnClickOption() {
    if (LastPressed().get() == this) {
        LastPressed() = {};
        if (Panel) Panel->SetActive(false);
        return;
    }
    if (varType == TypeData::Bool) return;
    if (VariableUIElement* previous = LastPressed().get())
        if (previous->Panel) previous->Panel->SetActive(false);
    if (Panel) Panel->SetActive(true);
    LastPressed() = engine::Ref<VariableUIElement>(this);
}

// Editor changes come through here: the row's toggle is ticked and the text recorded. The toggle
// is set silently, so its own listener doesn't run.
void VariableUIElement::markAsChanged(const std::string& text) {
    if (filling_) return;
    if (selected) {
        selected->SetInteractable(true);
        selected->SetIsOnWithoutNotify(true);
    }
    PendingEdits::Record(idVariable, collection, text);
}

// Unticking takes back the pending edit and locks the toggle until the next one.
void VariableUIElement::onSelectedToSave(bool change) {
    if (!selected) return;
    if (change) {
        selected->SetInteractable(true);
        return;
    }
    PendingEdits::Drop(idVariable);
    selected->SetInteractable(false);
    if (NoBoolValue && varType != TypeData::Bool && varType != TypeData::Null &&
        varType != TypeData::DateTime) {
        // Without the flag, putting the original text back would count as a new edit and undo the
        // drop.
        filling_ = true;
        NoBoolValue->SetText(Normalised(originalValue, varType));
        filling_ = false;
    }
}

}  // namespace VarnoxFramework::Cheats
