#pragma once
// Clips the graphics below it to its own rectangle, drawing and touches alike
// (scroll views' viewports).

#include "engine/scene/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RectTransform;

class RectMask2D : public Component, public ICanvasRaycastFilter {
    ENGINE_COMPONENT("engine.ui.RectMask2D")
public:
    RectTransform* rectTransform() const;
    // The clip rectangle in world space.
    Rect canvasRect() const;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

}  // namespace engine::ui
