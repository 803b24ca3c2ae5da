#pragma once
// A component that can veto a hit on the graphics at or below its object
// (masks clip touches, canvas groups turn them off).

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine::ui
