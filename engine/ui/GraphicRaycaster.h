#pragma once
// Finds the graphics under a screen point, topmost first. Every canvas takes
// touches; a GraphicRaycaster on a canvas's object only matters when it is
// disabled, which makes that canvas let touches through.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RaycastResult.h"

namespace engine::ui {

class GraphicRaycaster : public Component {
    ENGINE_COMPONENT("engine.ui.GraphicRaycaster")
public:
    // Hits of graphics that are raycast targets, not blocked by a canvas group and inside
    // every mask above them.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
};

}  // namespace engine::ui
