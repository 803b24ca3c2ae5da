/*
 * Maps screen points onto the plane of a UI rectangle, and world points back to the screen. The
 * calls build on each other: the world point is found first, the local point is that point taken
 * through the rectangle's inverse transform, and the containment test holds the local point
 * against rect(). A missing rectangle makes the whole chain return false with the caller's output
 * left as it was.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector3& world) {
    if (!rect || !rect->gameObject()) return false;
    float planeZ = rect->transform()->position().z;
    if (camera) {
        // The third component is the depth from the eye along z: a rectangle at z 0 seen from z
        // -10 gives 10. Only the z of the rectangle's position counts, so its plane is taken to
        // face the z axis whatever its rotation.
        Vector3 eye = camera->transform()->position();
        world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, planeZ - eye.z});
    } else {
        world = {screenPoint.x, screenPoint.y, planeZ};
    }
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    Vector3 p = rect->transform()->InverseTransformPoint(world);
    local = {p.x, p.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect,
                                                        Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

}  // namespace engine::ui
