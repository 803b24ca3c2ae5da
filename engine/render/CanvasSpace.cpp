/*
 * Maps points of a canvas's transforms onto the surface: the constructor picks the camera, then
 * FrameOf and RectQuad send their points through ToSurface, which would read world units as pixels
 * if valid() were false.
 */
#include "engine/render/CanvasSpace.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::render {

CanvasSpace::CanvasSpace(const ui::Canvas& canvas, const SurfaceMapping& mapping)
    : mapping_(mapping) {
    // An overlay leaves camera_ null but valid_ true.
    if (canvas.drawsAsOverlay()) return;
    camera_ = canvas.eventCamera();
    valid_ = camera_ != nullptr;
}

Vector2 CanvasSpace::ToSurface(Vector3 world) const {
    Vector3 screen = camera_ ? camera_->WorldToScreenPoint(world) : world;
    return mapping_.ToSurface({screen.x, screen.y});
}

// Origin (100,50) and unit x at (102,50) give axis (2,0).
LocalFrame CanvasSpace::FrameOf(const Transform& transform) const {
    Vector2 o = ToSurface(transform.TransformPoint({0, 0, 0}));
    Vector2 x = ToSurface(transform.TransformPoint({1, 0, 0}));
    Vector2 y = ToSurface(transform.TransformPoint({0, 1, 0}));
    return {o, x - o, y - o};
}

Quad CanvasSpace::RectQuad(const ui::RectTransform& rect) const {
    ui::Rect r = rect.rect();
    return FrameOf(*rect.transform()).QuadOf(r.x, r.y, r.width, r.height);
}

}  // namespace engine::render
