/*
 * Stores the objects a scene owns beside a plain list of its roots; an object changes scenes by
 * Release from one and Adopt by the other.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::CreateObject(const std::string& name, GameObject* parent) {
    return World::Current()->CreateObjectIn(this, name, parent);
}

std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_) out.push_back(o.get());
    return out;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    // A child moved along with its parent is owned here but not listed as a root.
    if (!object->transform()->parent()) roots_.push_back(object.get());
    objects_.push_back(std::move(object));
}

// Hands ownership to the caller, or null if this scene does not own the object; dropping the
// result destroys it.
std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    std::erase(roots_, object);
    auto it =
        std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == object; });
    if (it == objects_.end()) return nullptr;
    auto owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

}  // namespace engine
