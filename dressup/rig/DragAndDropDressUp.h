#pragma once
// The positioning frame's drag handler: the frame follows the pointer
// (keeping the offset from where the drag started) and the layer it frames
// takes the frame's local position.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class GameObject;
}

class DragAndDropDressUp : public engine::Component,
                           public engine::ui::IBeginDragHandler,
                           public engine::ui::IDragHandler {
    ENGINE_COMPONENT("DragAndDropDressUp")
public:
    float zAxis = 0;
    engine::Vector3 clickOffset;
    engine::Ref<engine::GameObject> myObjectToMove;

    engine::GameObject* MyObjectToMove() const { return myObjectToMove.get(); }
    void SetMyObjectToMove(engine::GameObject* layer) { myObjectToMove = layer; }

    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;

private:
    // The pointer's point on the plane of the frame's parent, in world units.
    bool PuntoDelPuntero(engine::Vector2 screen, engine::Vector3& world) const;
};
