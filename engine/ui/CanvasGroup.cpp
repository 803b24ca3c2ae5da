#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <typeinfo>

#include "engine/scene/GameObject.h"

namespace engine::ui {

namespace {
// A component as a group, if it is one: every graphic drawn asks this of each object
// above it. The class is final, so its exact type says it.
CanvasGroup* AsGroup(Component* c) {
    if (typeid(*c) != typeid(CanvasGroup) || IsDestroyPending(c)) return nullptr;
    return static_cast<CanvasGroup*>(c);
}

// Visits the enabled groups from the object up; stops after a group that ignores its parents.
template <class Visit>
void ForGroups(const GameObject* object, Visit visit) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (auto& owned : t->gameObject()->components()) {
            CanvasGroup* g = AsGroup(owned.get());
            if (!g || !g->enabled()) continue;
            if (!visit(*g)) return;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

bool CanvasGroup::IsRaycastLocationValid(Vector2, const Camera*) const {
    return blocksRaycasts;
}

float CanvasGroup::AlphaAt(const GameObject* object) {
    float a = 1;
    ForGroups(object, [&](const CanvasGroup& g) {
        a *= std::clamp(g.alpha, 0.0f, 1.0f);
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject* object) {
    bool ok = true;
    ForGroups(object, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* object) {
    bool ok = true;
    ForGroups(object, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

}  // namespace engine::ui
