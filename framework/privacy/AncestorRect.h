#pragma once
// The layout fitters' measure: the nearest rectangle at or above the
// ancestor `levels` steps up.

namespace engine {
class Transform;
}
namespace engine::ui {
class RectTransform;
}

namespace Quorlin::VarnoxFramework {

class AncestorRect {
public:
    // None when there is no such ancestor or no rectangle at or above it.
    static engine::ui::RectTransform* Find(engine::Transform* start, int levels);
};

}  // namespace Quorlin::VarnoxFramework
