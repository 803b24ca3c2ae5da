/*
 * Reads the height once in Start, so later changes of the rectangle are not followed; if the
 * grandparent has no rectangle, the nearest one above it is used.
 */
#include "framework/privacy/AutoHeight.h"

#include "engine/core/Log.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "framework/privacy/AncestorRect.h"

namespace Quorlin::VarnoxFramework {

void AutoHeight::Start() {
    auto* rect = AncestorRect::Find(transform(), 2);
    if (!layoutElementComponent || !rect) {
        engine::Log::Warning(Describe() + " has no layout element or no rectangle to fit");
        return;
    }
    layoutElementComponent->preferredHeightValue = rect->rect().height;
}

}  // namespace Quorlin::VarnoxFramework
