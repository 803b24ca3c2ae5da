#pragma once
// Base of everything a canvas draws (images, labels). It keeps what the
// renderer needs: the colour as given, the tint a control's transition puts
// over it, the rect, and whether touches may hit it.
//
// drawOutsideMask inverts the nearest mask above it: the graphic is drawn,
// and takes touches, only outside that mask (a highlight overlay with a hole).

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    static constexpr std::string_view kTypeName = "engine.ui.Graphic";
    std::string_view TypeName() const override { return kTypeName; }

    Color color;
    bool raycastTarget = true;
    bool drawOutsideMask = false;
    Color transitionTint{1, 1, 1, 1};  // set by a control's colour transition
    float rendererAlpha = 1;           // faded by toggles (a checkmark's on/off)

    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above the object.
    Canvas* canvas() const;

    // Colour as drawn: colour times tint, alpha times the canvas groups' and the renderer's,
    // each channel clamped to 0..1.
    Color DrawColor() const;
    // Whether a touch at the screen point hits this graphic: inside its rect and valid for every
    // filter (mask, canvas group) above it. Ignores raycastTarget and the active state.
    bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
    virtual void SetNativeSize() {}
};

}  // namespace engine::ui
