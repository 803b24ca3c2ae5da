#pragma once
// The age screen with an on-screen keypad: digit keys enter up to two digits,
// the back key removes the last one, and accepting stores the typed age as
// it is (0..99) and hides the screen. Young players get limited tracking,
// as on the slider screen. It wires its own keys when created.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Quorlin::VarnoxFramework {

class AgeGateNumpad : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.AgeGateNumpad")

    engine::Ref<engine::ui::Text> ageText;
    // Each labelled with its digit.
    std::vector<engine::Ref<engine::ui::Button>> numPadButtons;
    engine::Ref<engine::ui::Button> backButton;
    engine::Ref<engine::ui::Button> okButton;
    // Hidden on accept; without it, this object is.
    engine::Ref<engine::GameObject> agegateUI;
    int ageInt = 0;

    void OnNumberTap(engine::ui::Button* button);
    void SetAgeButton(int value);
    void OnBackTap();
    void OnAcceptTap();

protected:
    void Awake() override;

private:
    void WireKeys();
    void Show(const std::string& label);
    void SetConfirmable(bool value);
};

}  // namespace Quorlin::VarnoxFramework
