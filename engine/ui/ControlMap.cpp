/*
 * Lists the controls a tap can reach by walking the loaded scenes' object trees and testing each
 * candidate with a UI raycast. Collect filters by TakesTouches, projects the rectangle's centre to
 * the screen, then keeps the object if Reaches finds it, or a descendant, topmost at that point.
 * Nothing is cached here, so a result describes the moment of the call.
 */
#include "engine/ui/ControlMap.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

namespace {

bool TakesTouches(const GameObject& object) {
    for (const auto& component : object.components()) {
        Component* c = component.get();
        if (!c->isActiveAndEnabled()) continue;
        if (auto* selectable = dynamic_cast<Selectable*>(c)) {
            // A selectable that is not interactable is passed over before the handler test, so its
            // own click handler cannot make it count; another component on the object still can.
            if (selectable->IsInteractable()) return true;
            continue;
        }
        if (dynamic_cast<IPointerClickHandler*>(c) || dynamic_cast<IPointerDownHandler*>(c) ||
            dynamic_cast<IBeginDragHandler*>(c))
            return true;
    }
    return false;
}

// True when a tap at `point` reaches `object`: the topmost thing hit there is
// the object or lies inside it (nothing covers it, no fade blocks it).
bool Reaches(const GameObject& object, Vector2 point) {
    // Climbs from the hit, so a tap landing on a button's label counts for the button, while one
    // on a covering sibling does not.
    for (GameObject* hit = ControlMap::TopmostAt(point); hit;) {
        if (hit == &object) return true;
        Transform* parent = hit->transform()->parent();
        hit = parent ? parent->gameObject() : nullptr;
    }
    return false;
}

// The camera that shows the object's canvas (none for an overlay canvas).
const Camera* EventCameraOf(const GameObject* object) {
    // The nearest canvas upwards decides, even when it is nested.
    for (const Transform* t = object->transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject()->GetComponent<Canvas>()) return canvas->eventCamera();
    return nullptr;
}

}  // namespace

std::string ControlMap::ActiveSceneName() {
    World* world = World::Current();
    Scene* scene = world ? world->activeScene() : nullptr;
    return scene ? scene->name() : "";
}

GameObject* ControlMap::TopmostAt(Vector2 screen) {
    std::vector<RaycastResult> hits = GraphicRaycaster::RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

Vector2 ControlMap::ScreenCentreOf(const GameObject* object) {
    if (!object) return {};
    auto* rt = object->GetComponent<RectTransform>();
    if (!rt) return {};
    auto c = rt->GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their mean is the centre wherever the pivot lies.
    return RectTransformUtility::WorldToScreenPoint(EventCameraOf(object), (c[0] + c[2]) / 2);
}

Rect ControlMap::ScreenRectOf(const GameObject* object) {
    auto* rt = object ? object->GetComponent<RectTransform>() : nullptr;
    if (!rt) return {};
    const Camera* camera = EventCameraOf(object);
    Vector2 low{}, high{};
    bool first = true;
    for (const Vector3& corner : rt->GetWorldCorners()) {
        Vector2 p = RectTransformUtility::WorldToScreenPoint(camera, corner);
        // The first corner seeds both bounds; starting from zero would stretch the box to the
        // screen's origin.
        low = first ? p : Vector2{std::min(low.x, p.x), std::min(low.y, p.y)};
        high = first ? p : Vector2{std::max(high.x, p.x), std::max(high.y, p.y)};
        first = false;
    }
    return Rect::MinMax(low.x, low.y, high.x, high.y);
}

std::vector<ShownControl> ControlMap::Collect() {
    std::vector<ShownControl> shown;
    World* world = World::Current();
    if (!world) return shown;
    // Depth first in sibling order, so a list's or grid's controls come as they are laid out.
    std::vector<GameObject*> pending;  // a stack: the next object to look at is last
    for (Scene* scene : world->LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects()) pending.push_back(root);
    // The stack pops from the back, so roots A, B are turned into B, A to visit A first.
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        GameObject* object = pending.back();
        pending.pop_back();
        // Skipping here, before the children are pushed, drops the whole subtree.
        if (object->IsDestroyed() || !object->activeInHierarchy()) continue;
        const auto& children = object->transform()->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            pending.push_back((*child)->gameObject());
        // Children are already pushed, so a plain container is left out without hiding the
        // controls inside it.
        if (!object->GetComponent<RectTransform>() || !TakesTouches(*object)) continue;
        Vector2 centre = ScreenCentreOf(object);
        if (Reaches(*object, centre))
            shown.push_back({object->Path(), centre, ScreenRectOf(object).size()});
    }
    return shown;
}

}  // namespace engine::ui
