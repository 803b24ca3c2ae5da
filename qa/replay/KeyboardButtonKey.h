#pragma once
// One key of the on-screen keyboard; its kind decides what a tap does.

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quorlin::VarnoxFramework::ReplayInputsSystem {

class VirtualKeyBoard;

class KeyboardButtonKey : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.ReplayInputsSystem.KeyboardButtonKey")

    std::string Char;  // the character a character key types (UTF-8)
    // The first flag set, in this order, is the key's kind.
    bool IsChar = false, BackspaceKey = false, EnterKey = false, MayusKey = false, SpaceKey = false,
         NumbersKey = false, AlphabethKey = false, SymbolsKey = false, HideKey = false;
    engine::Ref<VirtualKeyBoard> virtualKeyBoard;

    void UpdateChar(const std::string& value);

protected:
    void Start() override;

private:
    engine::Ref<engine::ui::Button> button_;
    engine::Ref<engine::ui::Text> label_;
};

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
