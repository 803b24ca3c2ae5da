/*
 * Answers what size an object wants by asking the enabled layout elements among its components.
 * The three size getters share one selection routine and differ in the value they read and in how
 * preferred is kept at or above min. Whether the object takes part at all is a separate question,
 * which the size getters don't check.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// An element of priority 1 saying 50 beats one of priority 0 saying 80; at equal priority 80 wins.
// A negative value is skipped before priorities are compared, so it can't block a lower one.
template <class Read>
float Property(const RectTransform* rect, Read read, float fallback) {
    if (!rect || !rect->gameObject()) return fallback;
    float value = fallback;
    int best = -1 << 30;
    for (auto& owned : rect->gameObject()->components()) {
        auto* element = dynamic_cast<ILayoutElement*>(owned.get());
        if (!element || !owned->enabled()) continue;
        float v = read(*element);
        if (v < 0) continue;
        int p = element->layoutPriority();
        if (p > best) {
            best = p;
            value = v;
        } else if (p == best && v > value) {
            value = v;
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return Property(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); },
        0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float preferred = Property(
        rect,
        [axis](const ILayoutElement& e) {
            return axis == 0 ? std::max(e.minWidth(), e.preferredWidth())
                             : std::max(e.minHeight(), e.preferredHeight());
        },
        0.0f);
    // Min may come from another element: preferred 30 at priority 1 and min 50 at priority 0 give
    // 30 above, then 50 here.
    return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return Property(
        rect,
        [axis](const ILayoutElement& e) {
            return axis == 0 ? e.flexibleWidth() : e.flexibleHeight();
        },
        0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    // With no object there is nothing to place, so it counts as ignored.
    if (!rect || !rect->gameObject()) return true;
    for (LayoutElement* e : rect->gameObject()->GetComponents<LayoutElement>())
        if (e->enabled() && e->ignoreLayout) return true;
    return false;
}

}  // namespace engine::ui
