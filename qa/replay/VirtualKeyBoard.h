#pragma once
// The replay tool's on-screen keyboard. It edits the selected text field in
// place of the phone's keyboard, and holds the text field the macro recorder
// or player is working on (at most one of the two kinds is held). While it is
// shown its line and the edited field hold the same text: a key typed on
// either (on the desktop the physical keyboard types into the field) shows on
// both, so hiding it never drops what was typed.

#include <string>
#include <vector>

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
    // The key layouts, one shown at a time.
    std::vector<engine::Ref<engine::GameObject>> NumericLines, AlphabeticLines, SymbolsLines;
    bool Minus = false;
    float ScaleAnim = 1;
    bool isShowing = false;
    engine::Ref<engine::ui::RichInputField> tmpField;
    engine::Ref<engine::ui::InputField> legacyField;

    // Makes a text field open the keyboard when it is selected.
    static void OpenFrom(engine::ui::InputField& field);

    void ShowKeyBoard();
    void HideKeyBoard();
    void AddCharToInput(const std::string& character);
    // Removes the last whole character (one UTF-8 code point).
    void RemoveChar();
    void ToogleMayusMinusAllKeys();
    void EnableNumeric();
    void EnableAlphabetic();
    void EnableSymbols();
    // The edited field takes the typed text and ends its edit.
    void SetInputFieldSelected();
    bool IsShown() const;

    static std::string WithoutLastCharacter(const std::string& text);

protected:
    void Awake() override;
    // The keyboard goes with the field it edits (a closed console, a list rebuilt).
    void Update() override;
    void OnDestroy() override;

private:
    // The keyboard's display line; the edited field itself when it has none.
    const std::string& Typed() const;
    void SetTyped(const std::string& text);
    // The line and the edited field follow each other until `Unfollow`.
    void Follow();
    void Unfollow();
    void ShowLayout(int layout);

    engine::ListenerId fieldFollow_ = 0, lineFollow_ = 0;
    engine::Ref<engine::ui::InputField> followed_;
};

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
