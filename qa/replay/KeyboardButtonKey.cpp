#include "qa/replay/KeyboardButtonKey.h"

#include "engine/scene/GameObject.h"
#include "qa/replay/VirtualKeyBoard.h"

namespace Quorlin::VarnoxFramework::ReplayInputsSystem {

void KeyboardButtonKey::Start() {
    button_ = GetComponent<engine::ui::Button>();
    label_ = gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    if (!button_) return;
    if (IsChar) {
        if (label_) label_->text = Char;
        button_->onClick.AddListener(Lifetime(), [this] {
            if (virtualKeyBoard) virtualKeyBoard->AddCharToInput(Char);
        });
    } else if (BackspaceKey) {
        button_->onClick.AddListener(Lifetime(), [this] {
            if (virtualKeyBoard) virtualKeyBoard->RemoveChar();
        });
    } else if (EnterKey || HideKey) {
        button_->onClick.AddListener(Lifetime(), [this] {
            if (virtualKeyBoard) virtualKeyBoard->HideKeyBoard();
        });
    } else if (MayusKey) {
        button_->onClick.AddListener(Lifetime(), [this] {
            if (virtualKeyBoard) virtualKeyBoard->ToogleMayusMinusAllKeys();
        });
    } else if (SpaceKey) {
        Char = " ";
        button_->onClick.AddListener(Lifetime(), [this] {
            if (virtualKeyBoard) virtualKeyBoard->AddCharToInput(" ");
        });
    } else {
        Char.clear();
    }
}

void KeyboardButtonKey::UpdateChar(const std::string& value) {
    if (!IsChar) return;
    Char = value;
    if (label_) label_->text = value;
}

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
