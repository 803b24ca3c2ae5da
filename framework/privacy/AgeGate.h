#pragma once
// The age screen with a slider (or digit keys): shows the age being entered,
// offers the confirm control once there is one, and stores it clamped to
// 1..65. Young players get limited tracking. The screen itself is closed by
// the controls wired in the scene.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace Quorlin::VarnoxFramework {

class AgeGate : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.AgeGate")

    engine::Ref<engine::ui::Text> ageTxt;
    engine::Ref<engine::ui::Slider> ageSlider;
    engine::Ref<engine::GameObject> okButton;
    int ageInt = 0;

    // The slider moved: its value, truncated, becomes the age.
    void SetAgeText();
    // A digit key passes its digit, the delete key a negative value.
    void SetAgeButton(int value);
    // The confirm control.
    void SetAge();

private:
    void Show(const std::string& label, bool canConfirm);
};

}  // namespace Quorlin::VarnoxFramework
