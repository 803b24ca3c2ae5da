/*
 * Runs an on-screen keyboard that edits one text field through an optional display line.
 * ShowKeyBoard picks the field, fills the line and links the two with Follow; key presses then go
 * through Typed and SetTyped. HideKeyBoard, or a switch to another field, commits the text through
 * SetInputFieldSelected, which fires the field's end-of-edit event. The held field is remembered
 * after hiding, so the keyboard can be shown again with nothing selected. Links must be dropped
 * with Unfollow before new ones are made.
 */
#include "qa/replay/VirtualKeyBoard.h"

#include "engine/core/TextCase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneInstance.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "qa/replay/KeyboardButtonKey.h"

namespace Quorlin::VarnoxFramework::ReplayInputsSystem {

namespace {

using Registration = engine::SceneInstance<VirtualKeyBoard, engine::Wins::First>;

engine::ui::InputField* SelectedField() {
    auto* events = engine::ui::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    return selected ? selected->GetComponent<engine::ui::InputField>() : nullptr;
}

// The keys' letters in capitals: ASCII and the Latin-1 small letters (ñ and the accented ones).
std::string Upper(const std::string& text) {
    std::string upper = text;
    for (size_t i = 0; i < upper.size(); ++i) {
        auto c = static_cast<unsigned char>(upper[i]);
        if (c >= 'a' && c <= 'z') {
            upper[i] = static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < upper.size()) {
            auto next = static_cast<unsigned char>(upper[i + 1]);
            // In UTF-8 these letters are 0xC3 plus a second byte, with the capital 0x20 lower: ñ
            // is C3 B1 and Ñ is C3 91. B7 is the division sign, and ÿ (BF) is left out because its
            // capital lies outside this block.
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7)
                upper[i + 1] = static_cast<char>(next - 0x20);
            // Steps over the second byte, which has been dealt with together with its lead byte.
            ++i;
        }
    }
    return upper;
}

}  // namespace

VirtualKeyBoard* VirtualKeyBoard::Instance() {
    return Registration::Get();
}

void VirtualKeyBoard::Awake() {
    Registration::Claim(this);
    // Hiding is done by scale, so the object stays active; IsShown reads the same scale back.
    transform()->localScale = {0, 0, 0};
}

void VirtualKeyBoard::Update() {
    if (!IsShown()) return;
    // A destroyed field and one whose object is no longer active in the hierarchy are treated
    // alike.
    if (!InputFieldSelected || !InputFieldSelected->gameObject()->activeInHierarchy())
        HideKeyBoard();
}

void VirtualKeyBoard::OnDestroy() {
    Unfollow();
}

void VirtualKeyBoard::SetHeldFieldText(const std::string& text) {
    VirtualKeyBoard* keyboard = Instance();
    if (keyboard && keyboard->legacyField) {
        keyboard->legacyField->SetText(text);
    } else if (keyboard && keyboard->tmpField) {
        keyboard->tmpField->SetText(text);
    } else if (auto* field = SelectedField()) {
        field->SetText(text);
    }
}

bool VirtualKeyBoard::IsShown() const {
    return transform()->localScale.x != 0 && (!BackgroundPanel || BackgroundPanel->activeSelf());
}

void VirtualKeyBoard::OpenFrom(engine::ui::InputField& field) {
    field.onSelect.AddPersistentListener(field.Lifetime(), [](const std::string&) {
        // The keyboard is looked up when the field is selected, not captured, so a field can be
        // prepared before any keyboard exists.
        if (VirtualKeyBoard* keyboard = Instance()) keyboard->ShowKeyBoard();
    });
}

void VirtualKeyBoard::ShowKeyBoard() {
    engine::ui::InputField* field = SelectedField();
    if (field == InputFieldDisplay.get()) field = nullptr;  // its own line edits the held field
    // A field the keyboard leaves for another ends its edit with what was typed.
    if (field && InputFieldSelected && field != InputFieldSelected.get() && IsShown())
        SetInputFieldSelected();
    // The old link has to go before the line is given the new field's text, or that text would be
    // copied into the previous field.
    Unfollow();
    if (field) InputFieldSelected = field;
    // With nothing newly selected the field held earlier is used again; without one there is
    // nothing to show.
    if (!InputFieldSelected) return;
    InputFieldSelected->shouldHideMobileInput = true;
    if (InputFieldDisplay) {
        InputFieldDisplay->contentType = InputFieldSelected->contentType;
        auto* hint = dynamic_cast<engine::ui::Text*>(InputFieldDisplay->placeholder.get());
        auto* fieldHint = dynamic_cast<engine::ui::Text*>(InputFieldSelected->placeholder.get());
        if (hint) hint->text = fieldHint ? fieldHint->text : "";
        InputFieldDisplay->SetText(InputFieldSelected->text());
    }
    Follow();
    transform()->localScale = {ScaleAnim, ScaleAnim, ScaleAnim};
    if (BackgroundPanel) BackgroundPanel->SetActive(true);
}

void VirtualKeyBoard::HideKeyBoard() {
    // Unlinking first keeps the commit on the next line from being echoed back into the display
    // line.
    Unfollow();
    SetInputFieldSelected();
    EnableAlphabetic();
    isShowing = false;
    transform()->localScale = {0, 0, 0};
    if (BackgroundPanel) BackgroundPanel->SetActive(false);
}

void VirtualKeyBoard::Follow() {
    // Without a display line no link is needed, because Typed and SetTyped then work on the field
    // itself.
    if (!InputFieldDisplay || !InputFieldSelected) return;
    // Kept apart from InputFieldSelected so that Unfollow removes the listener from the field it
    // was added to, even if the selection has changed since.
    followed_ = InputFieldSelected;
    fieldFollow_ = followed_->onValueChanged.AddListener(Lifetime(), [this](const std::string& t) {
        if (InputFieldDisplay) InputFieldDisplay->SetText(t);
    });
    lineFollow_ =
        InputFieldDisplay->onValueChanged.AddListener(Lifetime(), [this](const std::string& t) {
            if (followed_) followed_->SetText(t);
        });
}

void VirtualKeyBoard::Unfollow() {
    if (followed_) followed_->onValueChanged.RemoveListener(fieldFollow_);
    if (InputFieldDisplay && lineFollow_)
        InputFieldDisplay->onValueChanged.RemoveListener(lineFollow_);
    followed_ = {};
    // Zero ids and an empty `followed_` mean no link, so calling Unfollow twice does no harm.
    fieldFollow_ = lineFollow_ = 0;
}

void VirtualKeyBoard::ShowLayout(int layout) {
    // The order here gives the numbers their meaning: 0 numeric, 1 alphabetic, 2 symbols, as the
    // Enable methods pass them.
    const std::vector<engine::Ref<engine::GameObject>>* layouts[] = {
        &NumericLines, &AlphabeticLines, &SymbolsLines};
    for (int i = 0; i < 3; ++i)
        for (const auto& line : *layouts[i])
            if (line) line->SetActive(i == layout);
}

void VirtualKeyBoard::EnableNumeric() {
    ShowLayout(0);
}
void VirtualKeyBoard::EnableAlphabetic() {
    ShowLayout(1);
}
void VirtualKeyBoard::EnableSymbols() {
    ShowLayout(2);
}

// What was typed goes to the edited field as the end of its edit, so its
// listeners (the macro recorder among them) take the text from there.
void VirtualKeyBoard::SetInputFieldSelected() {
    if (!InputFieldSelected) return;
    InputFieldSelected->shouldHideMobileInput = false;
    // A copy, so that without a display line SetText is not handed a reference to the field's own
    // text.
    std::string text = InputFieldDisplay ? InputFieldDisplay->text() : InputFieldSelected->text();
    InputFieldSelected->SetText(text);
    // Listeners get the text as the field holds it after SetText.
    InputFieldSelected->onEndEdit.Invoke(InputFieldSelected->text());
}

const std::string& VirtualKeyBoard::Typed() const {
    // Static because a reference is returned, which must stay valid when there is neither line nor
    // field.
    static const std::string none;
    if (InputFieldDisplay) return InputFieldDisplay->text();
    return InputFieldSelected ? InputFieldSelected->text() : none;
}

void VirtualKeyBoard::SetTyped(const std::string& text) {
    if (InputFieldDisplay)
        InputFieldDisplay->SetText(text);
    else if (InputFieldSelected)
        InputFieldSelected->SetText(text);
}

void VirtualKeyBoard::AddCharToInput(const std::string& character) {
    SetTyped(Typed() + character);
}

void VirtualKeyBoard::ToogleMayusMinusAllKeys() {
    // Only the keys shown now change case; hidden layouts keep theirs.
    for (auto* key : gameObject()->GetComponentsInChildren<KeyboardButtonKey>(false))
        key->UpdateChar(Minus ? engine::TextCase::ToLowerInvariant(key->Char) : Upper(key->Char));
    Minus = !Minus;
}

std::string VirtualKeyBoard::WithoutLastCharacter(const std::string& text) {
    if (text.empty()) return text;
    size_t end = text.size() - 1;
    // Step back over UTF-8 continuation bytes to the first byte of the code point.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

void VirtualKeyBoard::RemoveChar() {
    SetTyped(WithoutLastCharacter(Typed()));
}

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
