/*
 * With levels at 2 the search begins at the grandparent itself and climbs until an object has a
 * RectTransform; a null start gives null.
 */
#include "framework/privacy/AncestorRect.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Quorlin::VarnoxFramework {

engine::ui::RectTransform* AncestorRect::Find(engine::Transform* start, int levels) {
    engine::Transform* at = start;
    for (int i = 0; i < levels && at; ++i) at = at->parent();
    for (; at; at = at->parent())
        if (auto* rect = at->gameObject()->GetComponent<engine::ui::RectTransform>()) return rect;
    return nullptr;
}

}  // namespace Quorlin::VarnoxFramework
