/*
 * Awake picks the template for the screen's current shape and copies its anchored position and
 * size delta; anchors, pivot and scale are not touched.
 */
#include "framework/privacy/SetRectTransformDepedingScreenOrientation.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/privacy/ScreenShape.h"

namespace Quorlin::VarnoxFramework {

void SetRectTransformDepedingScreenOrientation::Awake() {
    auto& source = ScreenShape::IsLandscape() ? setLandscape : setPortraitscape;
    // Without a template the object keeps the rectangle it already has.
    if (!source) {
        engine::Log::Warning(Describe() + " has no template rectangle for this orientation");
        return;
    }
    auto* own = engine::ui::RectTransform::Of(gameObject());
    own->SetAnchoredPosition(source->anchoredPosition());
    own->SetSizeDelta(source->sizeDelta());
}

}  // namespace Quorlin::VarnoxFramework
