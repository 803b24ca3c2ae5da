#pragma once
// Fades and locks a whole subtree: alpha multiplies down the tree, and a
// group can make its controls non-interactive or let touches pass through.
// A group with ignoreParentGroups stops the groups above it from counting.

#include "engine/scene/Component.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine::ui {

class CanvasGroup final : public Component, public ICanvasRaycastFilter {
    ENGINE_COMPONENT("engine.ui.CanvasGroup")
public:
    float alpha = 1;  // stored as given, clamped when drawn
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    // The product of the alphas of the enabled groups at and above the object.
    static float AlphaAt(const GameObject* object);
    static bool InteractableAt(const GameObject* object);
    static bool BlocksRaycastsAt(const GameObject* object);
};

}  // namespace engine::ui
