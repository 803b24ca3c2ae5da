#pragma once
// The game-time overlay: game time and the QA time offset, refreshed on each
// fixed step, and a field that sets the offset in hours.

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichInputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace VarnoxFramework::Cheats {

class TimeDebug : public engine::Component {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.TimeDebug")

    engine::Ref<engine::ui::Text> DateTimeUI;
    engine::Ref<engine::ui::Text> DateTime;
    engine::Ref<engine::ui::InputField> OverwritenHours;
    engine::Ref<engine::ui::Toggle> checkTimer;

    void OverwriteHours();
    void ShowTimer(bool value);
    // "2024/01/31 13:45:00 (+1.06:00:00)"
    static std::string Text();

protected:
    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace VarnoxFramework::Cheats
