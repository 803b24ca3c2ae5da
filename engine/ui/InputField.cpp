/*
 * Keeps the edited text, filters what enters it and mirrors it into the label. Typed characters go
 * through Type, which appends at the end, while text from code goes through SetTextInternal, which
 * rebuilds the whole string; both finish in Changed, which updates the label and raises
 * value-changed. Focus brackets an edit: activation saves the text, and deactivation restores it
 * if cancelled and raises end-edit. Keys are read only while the field is focused.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Latin letters and the letters of other scripts (everything past Latin-1's symbols).
bool IsLetter(char32_t c) {
    return IsAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}
char32_t Upper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    // In Latin-1 the two cases are 0x20 apart; 0xF7 is the division sign, not a letter.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    return c;
}
char32_t Lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

constexpr std::u32string_view kEmailSymbols = U"!#$%&'*+-/=?^_`{|}~";

}  // namespace

// Tells SetTextInternal whether the built-in rules apply. A content type given a rule in Validate
// must be listed here too, or it would be filtered when typed but not when set by code.
bool InputField::Filters() const {
    return contentType == ContentType::IntegerNumber || contentType == ContentType::DecimalNumber ||
           contentType == ContentType::Alphanumeric || contentType == ContentType::Name ||
           contentType == ContentType::EmailAddress || contentType == ContentType::Pin;
}

char32_t InputField::Validate(const std::string& text, int index, char32_t c) const {
    if (!multiLine() && (c == '\n' || c == '\t' || c == '\r')) return 0;
    if (c == 0) return 0;
    auto chars = Utf8::Decode(text);
    // The character just before the insertion point, or 0 at the start; the name and e-mail rules
    // depend on it.
    char32_t before = index > 0 && index <= static_cast<int>(chars.size()) ? chars[index - 1] : 0;
    bool hasMinus = !chars.empty() && chars.front() == '-';
    switch (contentType) {
        case ContentType::IntegerNumber:
            if (IsDigit(c)) return c;
            // A minus is accepted only as the very first character, and only once.
            return (c == '-' && index == 0 && !hasMinus) ? c : 0;
        case ContentType::DecimalNumber:
            if (IsDigit(c)) return c;
            if (c == '-' && index == 0 && !hasMinus) return c;
            return (c == '.' && text.find('.') == std::string::npos) ? c : 0;
        case ContentType::Pin:
            return IsDigit(c) ? c : 0;
        case ContentType::Alphanumeric:
            return IsAsciiLetter(c) || IsDigit(c) ? c : 0;
        case ContentType::Name:
            // Capitalises the first letter of each word and lowers the rest, so "jOHN sMITH"
            // becomes "John Smith". An apostrophe does not start a new word.
            if (IsLetter(c)) return (before == 0 || before == ' ') ? Upper(c) : Lower(c);
            if (c == ' ' || c == '\'')
                return (before != 0 && before != ' ' && before != '\'') ? c : 0;
            return 0;
        case ContentType::EmailAddress:
            if (IsAsciiLetter(c) || IsDigit(c)) return c;
            if (c == '@') return text.find('@') == std::string::npos ? c : 0;
            if (c == '.') return (before != 0 && before != '.') ? c : 0;
            return kEmailSymbols.find(c) != std::u32string_view::npos ? c : 0;
        default:
            return c;
    }
}

void InputField::SetTextInternal(const std::string& value, bool sendCallback) {
    if (value == text_) return;
    std::string next;
    bool validating = onValidateInput || Filters();
    size_t count = 0;
    for (char32_t c : Utf8::Decode(value)) {
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        if (c == 0 || (!multiLine() && (c == '\n' || c == '\t'))) continue;
        if (validating) {
            int at = static_cast<int>(count);
            // Each character is checked against the text accepted so far, not the raw input, so
            // refused ones shift no index: "12a3" as an integer becomes "123". A custom validator
            // replaces the content type's rules.
            c = onValidateInput ? onValidateInput(next, at, c) : Validate(next, at, c);
            if (c == 0) continue;
        }
        next += Utf8::Encode(c);
        ++count;
    }
    // Filtering can lead back to the current text, as when "12a" is set over "12" in an integer
    // field; that is no change and raises nothing.
    if (next == text_) return;
    text_ = std::move(next);
    Changed(sendCallback);
}

void InputField::Changed(bool sendCallback) {
    // The label is updated before listeners run, so they see it match the text.
    UpdateLabel();
    if (sendCallback) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    bool masked = contentType == ContentType::Password || contentType == ContentType::Pin;
    if (Text* label = textComponent.get())
        label->text =
            masked ? Utf8::Encode(std::vector<char32_t>(Utf8::Length(text_), asteriskChar)) : text_;
    if (Graphic* hint = placeholder.get()) hint->SetEnabled(text_.empty());
}

void InputField::Type(const std::string& utf8) {
    if (readOnly) return;
    // Kept so that a whole string raises value-changed at most once, and not at all if every
    // character was refused.
    std::string before = text_;
    size_t count = Utf8::Length(text_);
    for (char32_t c : Utf8::Decode(utf8)) {
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        int at = static_cast<int>(count);
        c = onValidateInput ? onValidateInput(text_, at, c) : Validate(text_, at, c);
        if (c == 0) continue;
        text_ += Utf8::Encode(c);
        ++count;
    }
    if (text_ != before) Changed(true);
}

void InputField::Backspace() {
    if (readOnly || text_.empty()) return;
    text_ = Utf8::DropLast(text_);
    Changed(true);
}

void InputField::ActivateInputField() {
    // A repeated call while focused must not overwrite originalText_, or Escape would restore a
    // half-edited text.
    if (focused_ || !isActiveAndEnabled()) return;
    focused_ = true;
    originalText_ = text_;
}

void InputField::DeactivateInputField(bool cancelled) {
    if (!focused_) return;
    // Restoring goes through SetText, so value-changed comes before end-edit if the text differs.
    if (cancelled) SetText(originalText_);
    // Cleared before the event, so listeners see the field unfocused and a nested call does not
    // raise end-edit twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
    onSelect.Invoke(text_);
}

void InputField::OnDeselect(BaseEventData& eventData) {
    // End-edit is raised before the base handles the deselection, and onDeselect comes last.
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
    onDeselect.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left && IsInteractable())
        ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (IsInteractable()) ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData&) {
    if (!focused_) return;
    for (char32_t c : Utf8::Decode(Input::inputString())) {
        if (c == '\b') {
            Backspace();
        } else if (c == '\n' || c == '\r') {
            if (lineType == LineType::MultiLineNewline) Type("\n");
        } else if (c >= 0x20 && c != 0x7F) {
            Type(Utf8::Encode(c));
        }
    }
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    bool enter = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter);
    if (enter && lineType == LineType::MultiLineNewline) {
        Type("\n");
    } else if (enter) {
        // Enter in SingleLine and MultiLineSubmit fields ends the edit first, so end-edit precedes
        // onSubmit.
        DeactivateInputField();
        onSubmit.Invoke(text_);
    } else if (Input::GetKeyDown(KeyCode::Escape)) {
        DeactivateInputField(true);
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // A field disabled in mid-edit keeps its text and still raises end-edit.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine::ui
