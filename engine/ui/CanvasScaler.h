#pragma once
// Scales a screen-space canvas to the screen. The game is laid out for a
// portrait 1080x1920 reference; by default the scale follows the screen's
// width (match 0), blending towards its height as match goes to 1.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine::ui {

class CanvasScaler : public Component {
    ENGINE_COMPONENT("engine.ui.CanvasScaler")
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // for a constant pixel size
    float referencePixelsPerUnit = 100;

    // The canvas scale for a screen of this size.
    float ComputeScaleFactor(int screenWidth, int screenHeight) const;
};

}  // namespace engine::ui
