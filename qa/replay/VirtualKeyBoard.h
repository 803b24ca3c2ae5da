#pragma once
// The replay tool's on-screen keyboard. It edits the selected text field in
// place of the phone's keyboard, and holds the text field the macro recorder
// or player is working on (at most one of the two kinds is held).

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichInputField.h"

namespace Quorlin::VarnoxFramework::ReplayInputsSystem {

class VirtualKeyBoard : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.ReplayInputsSystem.VirtualKeyBoard")

    static VirtualKeyBoard* Instance();
    // The held field gets the text (the player's "Field" line): the plain
    // field when one is held, else the rich one, else the field the event
    // system has selected.
    static void SetHeldFieldText(const std::string& text);

    engine::Ref<engine::ui::InputField> InputFieldSelected;
    engine::Ref<engine::ui::InputField> InputFieldDisplay;
    engine::Ref<engine::GameObject> BackgroundPanel;
    bool Minus = false;
    float ScaleAnim = 1;
    bool isShowing = false;
    engine::Ref<engine::ui::RichInputField> tmpField;
    engine::Ref<engine::ui::InputField> legacyField;

    void ShowKeyBoard();
    void HideKeyBoard();
    void AddCharToInput(const std::string& character);
    // Removes the last whole character (one UTF-8 code point).
    void RemoveChar();
    void ToogleMayusMinusAllKeys();
    // The edited field takes the typed text and ends its edit.
    void SetInputFieldSelected();
    bool IsShown() const;

    static std::string WithoutLastCharacter(const std::string& text);

protected:
    void Awake() override;

private:
    // The keyboard's display line; the edited field itself when it has none.
    const std::string& Typed() const;
    void SetTyped(const std::string& text);
};

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
