/*
 * Sets scale and position relative to the parent in Awake only, so turning the screen afterwards
 * keeps the values first chosen.
 */
#include "framework/privacy/ChangeTransformDependingScreenOrientation.h"

#include "framework/privacy/ScreenShape.h"

namespace Quorlin::VarnoxFramework {

void ChangeTransformDependingScreenOrientation::Awake() {
    bool landscape = ScreenShape::IsLandscape();
    float s = landscape ? scaleLandscape : scalePortrait;
    transform()->localScale = {s, s, s};
    transform()->localPosition = landscape ? positionLandscape : positionPortrait;
}

}  // namespace Quorlin::VarnoxFramework
