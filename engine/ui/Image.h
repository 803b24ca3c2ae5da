#pragma once
// A sprite drawn in a rect: plain, sliced (borders kept), tiled, or filled
// (a bar or a clock wipe showing fillAmount of it). fillAmount is clamped to
// 0..1 when set, so code can add to it freely and read back the clamped value.

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

class Image : public Graphic, public ILayoutElement {
    ENGINE_COMPONENT("engine.ui.Image")
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins: horizontal 0 left / 1 right; vertical 0 bottom / 1 top;
    // radial ones 0 bottom, 1 right, 2 top, 3 left (radial 90: the corners from bottom-left).
    SpritePtr sprite;
    SpritePtr overrideSprite;  // drawn instead of sprite while set (a control's sprite swap)
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;

    const SpritePtr& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value);

    // Sizes the rect to the sprite's pixels (in canvas units).
    void SetNativeSize() override;
    // Canvas units per sprite pixel: the canvas's reference pixels per unit over the sprite's.
    float pixelsPerUnit() const;

    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float minHeight() const override { return 0; }
    float preferredHeight() const override;

private:
    float fillAmount_ = 1;
};

}  // namespace engine::ui
