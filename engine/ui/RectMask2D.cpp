/*
 * Supplies the mask's world-space clip rectangle and tests touches against its rect.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

RectTransform* RectMask2D::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Rect RectMask2D::canvasRect() const {
    // A rotated mask yields the upright box around its corners.
    return rectTransform()->WorldRect();
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    // A disabled mask lets the point through, so it stops limiting touches.
    if (!isActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint,
                                                              eventCamera);
}

}  // namespace engine::ui
