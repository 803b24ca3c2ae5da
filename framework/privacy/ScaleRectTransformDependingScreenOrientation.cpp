/*
 * Awake picks one of two factors by the screen's shape and applies it equally to all three axes.
 */
#include "framework/privacy/ScaleRectTransformDependingScreenOrientation.h"

#include "framework/privacy/ScreenShape.h"

namespace Quorlin::VarnoxFramework {

void ScaleRectTransformDependingScreenOrientation::Awake() {
    float s = ScreenShape::IsLandscape() ? scaleLandscape : scalePortrait;
    transform()->localScale = {s, s, s};
}

}  // namespace Quorlin::VarnoxFramework
