#pragma once
// Makes its toggles exclusive: turning one on turns the others off; unless
// switching off is allowed, one always stays on.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
    ENGINE_COMPONENT("engine.ui.ToggleGroup")
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle off (telling their listeners when sendCallback).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // One toggle on when switching off is not allowed; the first of several kept.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }

private:
    std::vector<Toggle*> Live() const;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
