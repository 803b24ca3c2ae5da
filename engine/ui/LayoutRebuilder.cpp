#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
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

void Run(const LayoutParts& parts) {
    if (parts.controllers.empty()) return;
    for (auto it = parts.elements.rbegin(); it != parts.elements.rend(); ++it)
        (*it)->CalculateLayoutInputHorizontal();
    for (ILayoutController* c : parts.controllers) c->SetLayoutHorizontal();
    for (auto it = parts.elements.rbegin(); it != parts.elements.rend(); ++it)
        (*it)->CalculateLayoutInputVertical();
    for (ILayoutController* c : parts.controllers) c->SetLayoutVertical();
}

// The layout parts made and not destroyed, in the order they were made.
std::vector<Ref<Component>>& Tracked() {
    static std::vector<Ref<Component>> parts;
    return parts;
}

// A tracked part where the frame's pass finds it: its scene, then its place in the
// hierarchy's pre-order (sibling indices from its root down), then on its object.
struct Placed {
    Component* part;
    std::vector<int> path;  // the scene's index, the root's index, ..., the object's index
    int onObject;           // the part's index among its object's components
    bool operator<(const Placed& other) const {
        // An ancestor's path is the start of its descendants' and sorts before them.
        return path != other.path ? path < other.path : onObject < other.onObject;
    }
};

}  // namespace

void LayoutRebuilder::Rebuild(GameObject* root) {
    if (!root || !root->activeInHierarchy()) return;
    LayoutParts parts;
    Collect(root, parts);
    Run(parts);
}

void LayoutRebuilder::Track(Component* part) {
    std::vector<Ref<Component>>& tracked = Tracked();
    std::erase_if(tracked, [](const Ref<Component>& r) { return !r; });
    tracked.emplace_back(part);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root) Rebuild(root->gameObject());
}

void LayoutRebuilder::RebuildAll() {
    World* w = World::Current();
    std::vector<Ref<Component>>& tracked = Tracked();
    std::erase_if(tracked, [](const Ref<Component>& r) { return !r; });
    if (!w || tracked.empty()) return;
    std::vector<Scene*> scenes = w->LoadedScenes();
    std::vector<Placed> placed;
    for (const Ref<Component>& ref : tracked) {
        Component* c = ref.get();
        GameObject* o = c ? c->gameObject() : nullptr;
        if (!o || !c->enabled() || !o->activeInHierarchy()) continue;
        auto scene = std::find(scenes.begin(), scenes.end(), o->scene());
        if (scene == scenes.end()) continue;
        const auto& own = o->components();
        Placed p{c,
                 {},
                 static_cast<int>(std::find_if(own.begin(), own.end(),
                                               [c](const auto& u) { return u.get() == c; }) -
                                  own.begin())};
        for (const Transform* t = o->transform(); t; t = t->parent())
            p.path.push_back(t->GetSiblingIndex());
        p.path.push_back(static_cast<int>(scene - scenes.begin()));
        std::reverse(p.path.begin(), p.path.end());
        placed.push_back(std::move(p));
    }
    // The hierarchy's pre-order, as a walk from each root would meet them.
    std::sort(placed.begin(), placed.end());
    LayoutParts parts;
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placed& p = placed[i];
        const LayoutRoles& roles = RolesOf(p.part);
        if (roles.element) parts.elements.push_back(dynamic_cast<ILayoutElement*>(p.part));
        if (roles.controller) parts.controllers.push_back(dynamic_cast<ILayoutController*>(p.part));
        // A root's parts run together, as a rebuild from that root would run them.
        bool rootEnds = i + 1 == placed.size() || placed[i + 1].path[0] != p.path[0] ||
                        placed[i + 1].path[1] != p.path[1];
        if (rootEnds) {
            Run(parts);
            parts = {};
        }
    }
}

}  // namespace engine::ui
