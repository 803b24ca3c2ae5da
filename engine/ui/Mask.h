#pragma once
// Clips the graphics below it to the shape of the graphic on its own object
// (the renderer uses a stencil); touches below it count only inside its rect.
// A graphic with drawOutsideMask below it is drawn only outside instead.

#include "engine/scene/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine::ui {

class Graphic;
class RectTransform;

class Mask : public Component, public ICanvasRaycastFilter {
    ENGINE_COMPONENT("engine.ui.Mask")
public:
    bool showMaskGraphic = true;

    Graphic* graphic() const;
    RectTransform* rectTransform() const;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

}  // namespace engine::ui
