#pragma once
// How the objects of one canvas land on the surface. An overlay canvas lives
// in screen pixels; a camera or world canvas in world units seen through its
// camera. Either way a rect transform's local space maps to the surface by
// one affine frame, so rotation, scale and mirroring come for free.

#include "engine/render/Quad.h"
#include "engine/render/SurfaceMapping.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace engine::render {

class CanvasSpace {
public:
    CanvasSpace(const ui::Canvas& canvas, const SurfaceMapping& mapping);

    // A camera or world canvas whose camera is gone can't be drawn.
    bool valid() const { return valid_; }
    LocalFrame FrameOf(const Transform& transform) const;
    Quad RectQuad(const ui::RectTransform& rect) const;

private:
    Vector2 ToSurface(Vector3 world) const;

    const Camera* camera_ = nullptr;
    const SurfaceMapping& mapping_;
    bool valid_ = true;
};

}  // namespace engine::render
