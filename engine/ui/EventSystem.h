#pragma once
// Routes pointers to the UI, one per scene. The first enabled one is current;
// each frame (in the input phase, before any update) its input module turns
// touches into pointer events. It keeps the currently selected object: a
// press on a control selects it in the same call, a press on anything that
// cannot be selected clears the selection.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine::ui {

class BaseInputModule;

class EventSystem : public Component {
    ENGINE_COMPONENT("engine.ui.EventSystem")
public:
    static EventSystem* current();

    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;
    Ref<GameObject> firstSelectedGameObject;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    bool alreadySelecting() const { return selecting_; }
    // Deselects the current object and selects `selected` (none clears the selection).
    void SetSelectedGameObject(GameObject* selected);
    void SetSelectedGameObject(GameObject* selected, BaseEventData& data);

    // Graphics under the pointer's position, topmost first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    // Whether a pointer (any when -1) is over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // The first enabled input module on this object; a touch-and-mouse module is added when
    // there is none.
    BaseInputModule* currentInputModule();
    // One frame of input.
    void Process();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    BaseInputModule* FindModule() const;

    Ref<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine::ui
