#pragma once
// The console's time tab: the clock time and the game time, and the QA time
// offset (days and hours) that shifts game time for this run.

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "qa/console/CheatsUISection.h"

namespace VarnoxFramework::Cheats {

class TimeCheatsUISection : public CheatsUISection {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.TimeCheatsUISection")

    engine::Ref<engine::ui::Text> currentTimeText;
    engine::Ref<engine::ui::Text> overwrittenTimeText;
    engine::Ref<engine::ui::InputField> daysInputField;
    engine::Ref<engine::ui::InputField> hoursInputField;
    engine::Ref<engine::ui::Button> overwriteTimeButton;
    engine::Ref<engine::ui::Button> resetTimeButton;
    engine::Ref<engine::ui::Button> reloadSceneButton;

    virtual void OnOverwriteHoursButtonClick();
    virtual void OnResetTimeButtonClick();
    virtual void OnReloadSceneButtonClick();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace VarnoxFramework::Cheats
