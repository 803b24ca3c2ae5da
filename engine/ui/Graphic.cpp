/*
 * Works out a graphic's drawn colour and its touch test, both of which depend on the objects above
 * it. The colour combines the graphic's own values with the alpha of the canvas groups. The touch
 * test checks the rect first, then climbs the parents and asks each enabled filter, until one
 * refuses, a root canvas has been handled or no parent is left.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

namespace {
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

bool IsMask(Component* c) {
    return dynamic_cast<Mask*>(c) != nullptr;
}
}  // namespace

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
    for (Transform* t = gameObject() ? transform() : nullptr; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

Color Graphic::DrawColor() const {
    // Without an object there are no groups to ask, so their factor is 1. Colour alpha 0.8 with
    // groups at 0.5 and rendererAlpha 0.5 gives 0.2.
    float groups = gameObject() ? CanvasGroup::AlphaAt(gameObject()) : 1.0f;
    return {Clamp01(color.r * transitionTint.r), Clamp01(color.g * transitionTint.g),
            Clamp01(color.b * transitionTint.b),
            Clamp01(color.a * transitionTint.a) * groups * Clamp01(rendererAlpha)};
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!gameObject()) return false;
    if (!RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint,
                                                            eventCamera))
        return false;
    bool invertPending = drawOutsideMask;
    bool groupsCount = true;
    for (Transform* t = transform(); t; t = t->parent()) {
        // Collected per object and applied after its component loop, so ignoreParentGroups
        // silences the groups further up but not another group on this same object.
        bool ignoreAbove = false;
        for (auto& owned : t->gameObject()->components()) {
            Component* c = owned.get();
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c);
            if (!filter || !c->enabled()) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
                if (!groupsCount) continue;
                if (!group->blocksRaycasts) return false;
                ignoreAbove = ignoreAbove || group->ignoreParentGroups;
                continue;
            }
            bool inside = filter->IsRaycastLocationValid(screenPoint, eventCamera);
            // An inverted graphic takes touches outside the nearest mask above its own object.
            if (invertPending && IsMask(c) && t != transform()) {
                // Only the first enabled mask met above the object is inverted; masks further up
                // must contain the point as usual.
                invertPending = false;
                if (inside) return false;
                continue;
            }
            if (!inside) return false;
        }
        if (ignoreAbove) groupsCount = false;
        if (auto* cv = t->gameObject()->GetComponent<Canvas>(); cv && cv->isRootCanvas()) break;
    }
    return true;
}

}  // namespace engine::ui
