/*
 * Turns the pointer's screen position into a world point and moves the cat there; without a main
 * camera it stays put.
 */
#include "games/merge/DragAndDrop.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"

void DragAndDrop::OnDrag(engine::ui::PointerEventData& eventData) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector3 world =
        camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, kDepth});
    transform()->SetPosition(world);
}
