/*
 * Holds the toggles registered with it and enforces exclusivity through their own setters. Those
 * setters call back into AnyTogglesOn and NotifyToggleOn, so the order in which values change
 * matters on both sides. Work is done on the list Live returns, which leaves out empty references.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

std::vector<Toggle*> ToggleGroup::Live() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles_)
        if (t) out.push_back(t.get());
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle) return;
    // Enabling a toggle and SetGroup both register it, so a repeat is ignored.
    for (const Ref<Toggle>& t : toggles_)
        if (t.get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Live returns a separate list, so a listener that disables a toggle, and thereby unregisters
    // it, doesn't disturb this loop.
    for (Toggle* t : Live()) {
        if (t == toggle) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    auto live = Live();
    return std::any_of(live.begin(), live.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Live())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool allowed = allowSwitchOff;
    // Lifted during the loop, since otherwise the last toggle on would turn itself back on in Set.
    allowSwitchOff = true;
    for (Toggle* t : Live()) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    auto live = Live();
    if (!allowSwitchOff && !AnyTogglesOn() && !live.empty()) live.front()->SetIsOn(true);
    // With B and C on out of A, B and C, B stays and C goes off; C's setter finds B still on and
    // lets it.
    auto on = ActiveToggles();
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

}  // namespace engine::ui
