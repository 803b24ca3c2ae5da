#include "engine/ui/LayoutRebuilder.h"

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

struct LayoutParts {
    std::vector<ILayoutElement*> elements;        // pre-order
    std::vector<ILayoutController*> controllers;  // pre-order
};

// Whether a component class takes part in layouts, learnt once per class: the pass runs
// twice a frame over every component, and most take no part.
struct LayoutRoles {
    bool element = false;
    bool controller = false;
};

const LayoutRoles& RolesOf(Component* c) {
    static std::unordered_map<const std::type_info*, LayoutRoles> known;
    auto [it, fresh] = known.try_emplace(&typeid(*c));
    if (fresh)
        it->second = {dynamic_cast<ILayoutElement*>(c) != nullptr,
                      dynamic_cast<ILayoutController*>(c) != nullptr};
    return it->second;
}

void Collect(GameObject* object, LayoutParts& parts) {
    if (!object->activeSelf()) return;
    for (auto& owned : object->components()) {
        Component* c = owned.get();
        if (!c->enabled() || c->IsDestroyed()) continue;
        const LayoutRoles& roles = RolesOf(c);
        if (roles.element) parts.elements.push_back(dynamic_cast<ILayoutElement*>(c));
        if (roles.controller) parts.controllers.push_back(dynamic_cast<ILayoutController*>(c));
    }
    for (Transform* child : object->transform()->children()) Collect(child->gameObject(), parts);
}

}  // namespace

void LayoutRebuilder::Rebuild(GameObject* root) {
    if (!root || !root->activeInHierarchy()) return;
    LayoutParts parts;
    Collect(root, parts);
    if (parts.controllers.empty()) return;
    for (auto it = parts.elements.rbegin(); it != parts.elements.rend(); ++it)
        (*it)->CalculateLayoutInputHorizontal();
    for (ILayoutController* c : parts.controllers) c->SetLayoutHorizontal();
    for (auto it = parts.elements.rbegin(); it != parts.elements.rend(); ++it)
        (*it)->CalculateLayoutInputVertical();
    for (ILayoutController* c : parts.controllers) c->SetLayoutVertical();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root) Rebuild(root->gameObject());
}

void LayoutRebuilder::RebuildAll() {
    World* w = World::Current();
    if (!w) return;
    for (Scene* scene : w->LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects()) Rebuild(root);
}

}  // namespace engine::ui
