/*
 * Works out how many pixels a canvas unit takes, from a fixed factor or from the ratios of screen
 * size to reference size.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 ||
        screenHeight <= 0)
        return 1;
    float kx = screenWidth / referenceResolution.x;
    float ky = screenHeight / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(kx, ky);
        case ScreenMatchMode::Shrink:
            return std::max(kx, ky);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space keeps a half match symmetric between growing and shrinking.
    float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With ratios 2 and 0.5 and a match of 0.5, the logs 1 and -1 meet at 0, giving scale 1, where
    // a plain average would give 1.25.
    float lw = std::log2(kx), lh = std::log2(ky);
    return std::exp2(lw + (lh - lw) * t);
}

}  // namespace engine::ui
