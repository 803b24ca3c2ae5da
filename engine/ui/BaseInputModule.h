#pragma once
// Base of the input modules: what turns device input into UI events for the
// event system on the same object. Game modules derive from the touch module
// to feed pointers of their own.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine::ui {

class EventSystem;

class BaseInputModule : public Component {
public:
    static constexpr std::string_view kTypeName = "engine.ui.BaseInputModule";
    std::string_view TypeName() const override { return kTypeName; }

    // The event system on this object, else the current one.
    EventSystem* eventSystem() const;
    virtual void Process() {}
    virtual bool IsPointerOverGameObject(int /*pointerId*/) const { return false; }

    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& hits);
    // The nearest object that is `a` or `b` or above both; none when they share no root.
    static GameObject* FindCommonRoot(GameObject* a, GameObject* b);

protected:
    // Exit events for what the pointer left, enter events for what it entered (up the parents to
    // the first object both share).
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    // A press outside the selected object's selectable hierarchy clears the selection.
    void DeselectIfSelectionChanged(GameObject* pressed, BaseEventData& data);
};

}  // namespace engine::ui
