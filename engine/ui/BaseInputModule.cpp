/*
 * Helpers that input modules share for raycast hits, hover events and selection.
 * HandlePointerExitAndEnter keeps its state in the event data (pointerEnter and hovered), so
 * successive calls for one pointer need the same data object.
 */
#include "engine/ui/BaseInputModule.h"

#include <algorithm>

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine::ui {

EventSystem* BaseInputModule::eventSystem() const {
    if (auto* own = GetComponent<EventSystem>()) return own;
    return EventSystem::current();
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& hits) {
    for (const RaycastResult& hit : hits)
        if (hit.isValid()) return hit;
    return {};
}

GameObject* BaseInputModule::FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    // Climbing from a in the outer loop makes the first match the nearest shared ancestor.
    for (Transform* ta = a->transform(); ta; ta = ta->parent())
        for (Transform* tb = b->transform(); tb; tb = tb->parent())
            if (ta == tb) return ta->gameObject();
    return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    if (!newEnter || !data.pointerEnter) {
        // Iterates a copy because a handler receives data and could change its hovered list.
        auto hovered = data.hovered;
        for (auto& h : hovered) ExecuteEvents::Execute<IPointerExitHandler>(h.get(), data);
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.get() == newEnter) return;
    // Moving from Panel/A to Panel/B sends exit to A and enter to B, and nothing to Panel. Moving
    // from a child to its own parent sends only the exit, as the parent is then the common root.
    GameObject* common = FindCommonRoot(data.pointerEnter.get(), newEnter);
    if (GameObject* old = data.pointerEnter.get()) {
        for (Transform* t = old->transform(); t && t->gameObject() != common; t = t->parent()) {
            ExecuteEvents::Execute<IPointerExitHandler>(t->gameObject(), data);
            std::erase_if(data.hovered, [t](const Ref<GameObject>& h) {
                return h.get() == t->gameObject() || !h;
            });
        }
    }
    data.pointerEnter = newEnter;
    for (Transform* t = newEnter->transform(); t && t->gameObject() != common; t = t->parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(t->gameObject(), data);
        data.hovered.emplace_back(t->gameObject());
    }
}

void BaseInputModule::DeselectIfSelectionChanged(GameObject* pressed, BaseEventData& data) {
    EventSystem* system = eventSystem();
    if (!system) return;
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(pressed);
    // A null selectable also differs from an existing selection, so it clears that selection.
    if (selectable != system->currentSelectedGameObject())
        system->SetSelectedGameObject(nullptr, data);
}

}  // namespace engine::ui
