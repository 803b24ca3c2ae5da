#include "engine/ui/ControlMap.h"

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
    for (GameObject* hit = ControlMap::TopmostAt(point); hit;) {
        if (hit == &object) return true;
        Transform* parent = hit->transform()->parent();
        hit = parent ? parent->gameObject() : nullptr;
    }
    return false;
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
    Vector3 centre = (c[0] + c[2]) / 2;
    const Camera* camera = nullptr;
    for (const Transform* t = object->transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject()->GetComponent<Canvas>()) {
            camera = canvas->eventCamera();
            break;
        }
    return RectTransformUtility::WorldToScreenPoint(camera, centre);
}

std::vector<ShownControl> ControlMap::Collect() {
    std::vector<ShownControl> shown;
    World* world = World::Current();
    if (!world) return shown;
    for (GameObject* object : world->AllObjects(false)) {
        if (!object->GetComponent<RectTransform>() || !TakesTouches(*object)) continue;
        Vector2 centre = ScreenCentreOf(object);
        if (Reaches(*object, centre)) shown.push_back({object->Path(), centre});
    }
    return shown;
}

}  // namespace engine::ui
