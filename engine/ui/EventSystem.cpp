/*
 * Keeps the enabled event systems in order of enabling, lets the front one run input, and holds
 * the selected object. Process hands the frame to the input module on the same object, creating
 * one if the object has none. Selection changes pass through one overload that sends deselect,
 * stores the new object, then sends select.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/UiSystems.h"

namespace engine::ui {

namespace {
struct EnabledSystems;
std::vector<Ref<EventSystem>>& Enabled() {
    return RunState<std::vector<Ref<EventSystem>>, EnabledSystems>();
}
}  // namespace

EventSystem* EventSystem::current() {
    auto& all = Enabled();
    // Dead references go first, so the front is the longest-enabled system still alive.
    std::erase_if(all, [](const Ref<EventSystem>& r) { return !r; });
    return all.empty() ? nullptr : all.front().get();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    BaseEventData data(this);
    SetSelectedGameObject(selected, data);
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData& data) {
    // Refuses a call made from inside an OnDeselect or OnSelect handler, which would otherwise
    // nest a second change within the first.
    if (selecting_) {
        Log::Error("Attempting to select " + (selected ? selected->name : std::string("none")) +
                   " while already selecting an object.");
        return;
    }
    if (selected == selected_.get()) return;
    selecting_ = true;
    GameObject* previous = selected_.get();
    ExecuteEvents::Execute<IDeselectHandler>(previous, data);
    // Assigned between the two events: OnDeselect handlers still see the old selection, OnSelect
    // handlers the new one.
    selected_ = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, data);
    selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& data,
                             std::vector<RaycastResult>& results) const {
    results = GraphicRaycaster::RaycastAll(data.position);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Uses the lookup that never adds a module, so asking leaves the object's components as they
    // are.
    BaseInputModule* module = FindModule();
    return module && module->IsPointerOverGameObject(pointerId);
}

BaseInputModule* EventSystem::FindModule() const {
    for (BaseInputModule* m : gameObject()->GetComponents<BaseInputModule>())
        if (m->enabled()) return m;
    return nullptr;
}

BaseInputModule* EventSystem::currentInputModule() {
    if (BaseInputModule* m = FindModule()) return m;
    if (gameObject()->GetComponent<BaseInputModule>()) return nullptr;  // all turned off
    return gameObject()->AddComponent<StandaloneInputModule>();
}

void EventSystem::Process() {
    // Other enabled systems stay idle, so the same input isn't handled twice.
    if (current() != this || !isActiveAndEnabled()) return;
    if (BaseInputModule* module = currentInputModule()) module->Process();
}

void EventSystem::Awake() {}

void EventSystem::OnEnable() {
    auto& all = Enabled();
    if (std::find(all.begin(), all.end(), Ref<EventSystem>(this)) == all.end())
        all.emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<EventSystem>& r) { return !r || r.get() == this; });
}

void EventSystem::Start() {
    // A selection made before Start is kept.
    if (firstSelectedGameObject && !selected_) SetSelectedGameObject(firstSelectedGameObject.get());
}

}  // namespace engine::ui
