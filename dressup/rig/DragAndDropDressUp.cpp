/*
 * Turns pointer positions into points on the parent's plane and moves the frame there. The start
 * of a drag stores the offset between frame and pointer, which each later drag event adds back
 * before the framed layer is moved along.
 */
#include "dressup/rig/DragAndDropDressUp.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

bool DragAndDropDressUp::PuntoDelPuntero(engine::Vector2 screen, engine::Vector3& world) const {
    engine::Transform* parent = transform()->parent();
    auto* plane = parent ? engine::ui::RectTransform::Of(parent->gameObject())
                         : engine::ui::RectTransform::Of(gameObject());
    return engine::ui::RectTransformUtility::ScreenPointToWorldPointInRectangle(plane, screen,
                                                                                nullptr, world);
}

void DragAndDropDressUp::OnBeginDrag(engine::ui::PointerEventData& eventData) {
    engine::Vector3 point;
    if (!PuntoDelPuntero(eventData.position, point)) return;
    engine::Vector3 at = transform()->position();
    // With the frame at x 5 and the pointer at 3 the offset is 2, so moving the pointer to 7 puts
    // the frame at 9.
    clickOffset = {at.x - point.x, at.y - point.y, at.z - zAxis};
}

void DragAndDropDressUp::OnDrag(engine::ui::PointerEventData& eventData) {
    engine::Vector3 point;
    if (!PuntoDelPuntero(eventData.position, point)) return;
    transform()->SetPosition({point.x + clickOffset.x, point.y + clickOffset.y, zAxis});
    // SetPosition works in world space, so the local depth is set afterwards and the layer copies
    // it.
    transform()->localPosition.z = zAxis;
    if (engine::GameObject* layer = myObjectToMove.get())
        layer->transform()->localPosition = transform()->localPosition;
}
