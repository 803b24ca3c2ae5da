/*
 * Wires a key's button to one action of its VirtualKeyBoard. Start picks the action from the kind
 * flags, and UpdateChar later swaps the character and label of character keys. Without a button
 * nothing is wired.
 */
#include "qa/replay/KeyboardButtonKey.h"

#include "engine/scene/GameObject.h"
#include "qa/replay/VirtualKeyBoard.h"

namespace Quorlin::VarnoxFramework::ReplayInputsSystem {

void KeyboardButtonKey::Start() {
    button_ = GetComponent<engine::ui::Button>();
    label_ = gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    if (!button_) return;
    auto bind = [this](void (VirtualKeyBoard::*action)()) {
        button_->onClick.AddListener(Lifetime(), [this, action] {
            // The board is looked up at tap time, so it may be assigned after Start.
            if (virtualKeyBoard) (virtualKeyBoard.get()->*action)();
        });
    };
    auto types = [this] {
        button_->onClick.AddListener(Lifetime(), [this] {
            // Char is read on each tap, so UpdateChar takes effect without new wiring.
            if (virtualKeyBoard) virtualKeyBoard->AddCharToInput(Char);
        });
    };
    if (IsChar) {
        if (label_) label_->text = Char;
        types();
    } else if (BackspaceKey) {
        bind(&VirtualKeyBoard::RemoveChar);
    } else if (EnterKey) {
        bind(&VirtualKeyBoard::HideKeyBoard);
    } else if (MayusKey) {
        bind(&VirtualKeyBoard::ToogleMayusMinusAllKeys);
    } else if (SpaceKey) {
        Char = " ";
        types();
    } else if (NumbersKey) {
        bind(&VirtualKeyBoard::EnableNumeric);
    } else if (AlphabethKey) {
        bind(&VirtualKeyBoard::EnableAlphabetic);
    } else if (SymbolsKey) {
        bind(&VirtualKeyBoard::EnableSymbols);
    } else if (HideKey) {
        bind(&VirtualKeyBoard::HideKeyBoard);
    } else {
        // A key without a kind gets no listener.
        Char.clear();
    }
}

void KeyboardButtonKey::UpdateChar(const std::string& value) {
    // Keeps the space key's " " from being replaced.
    if (!IsChar) return;
    Char = value;
    if (label_) label_->text = value;
}

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
