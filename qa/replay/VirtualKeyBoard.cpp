#include "qa/replay/VirtualKeyBoard.h"

#include "engine/core/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"

namespace Quorlin::VarnoxFramework::ReplayInputsSystem {

namespace {

engine::Ref<VirtualKeyBoard>& Registered() {
    static engine::Ref<VirtualKeyBoard> registered;
    static const bool reset = engine::RegisterStaticReset([] { registered = {}; });
    (void)reset;
    return registered;
}

engine::ui::InputField* SelectedField() {
    auto* events = engine::ui::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    return selected ? selected->GetComponent<engine::ui::InputField>() : nullptr;
}

}  // namespace

VirtualKeyBoard* VirtualKeyBoard::Instance() {
    return Registered().get();
}

void VirtualKeyBoard::Awake() {
    if (!Registered()) Registered() = engine::Ref<VirtualKeyBoard>(this);
    transform()->localScale = {0, 0, 0};
}

void VirtualKeyBoard::OnDestroy() {
    if (Registered().get() == this) Registered() = {};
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

void VirtualKeyBoard::ShowKeyBoard() {
    if (auto* field = SelectedField()) InputFieldSelected = field;
    if (InputFieldDisplay && InputFieldSelected) {
        InputFieldDisplay->contentType = InputFieldSelected->contentType;
        InputFieldDisplay->SetText(InputFieldSelected->text());
    }
    transform()->localScale = {ScaleAnim, ScaleAnim, ScaleAnim};
    if (BackgroundPanel) BackgroundPanel->SetActive(true);
}

void VirtualKeyBoard::HideKeyBoard() {
    transform()->localScale = {0, 0, 0};
    if (BackgroundPanel) BackgroundPanel->SetActive(false);
    isShowing = false;
}

void VirtualKeyBoard::SetText(const std::string& text) {
    if (InputFieldSelected) InputFieldSelected->SetText(text);
    if (InputFieldDisplay) InputFieldDisplay->SetText(text);
}

void VirtualKeyBoard::AddCharToInput(const std::string& character) {
    if (!InputFieldSelected) return;
    SetText(InputFieldSelected->text() + character);
}

std::string VirtualKeyBoard::WithoutLastCharacter(const std::string& text) {
    if (text.empty()) return text;
    size_t end = text.size() - 1;
    // Step back over UTF-8 continuation bytes to the first byte of the code point.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

void VirtualKeyBoard::RemoveChar() {
    if (!InputFieldSelected) return;
    SetText(WithoutLastCharacter(InputFieldSelected->text()));
}

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
