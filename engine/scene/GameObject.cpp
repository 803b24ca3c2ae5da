/*
 * Keeps an object's active state, its components and its place in a scene, and finds objects by
 * name, path or tag. After a change of parent, OnParentChanged corrects the scene's root list and
 * MoveSubtreeTo carries the object and its descendants into the parent's scene. The World is told
 * of active changes and new components, and it supplies the objects that the searches go through.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {

bool IsDestroyPending(const Component* component) {
    return component->IsDestroyPending();
}

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() {
    life_->alive = false;
    // The components are destroyed only after this body, one by one; clearing every flag first
    // makes a Ref to any of them read as none while their destructors run.
    for (auto& c : components_) c->life_->alive = false;
}

GameObject* GameObject::Create(const std::string& name) {
    World* w = World::Current();
    return w ? w->CreateObjectIn(nullptr, name, nullptr) : nullptr;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Read before the flag changes, so the world can tell a real change from none: under an
    // inactive parent the object is inactive both before and after.
    bool was = activeInHierarchy();
    activeSelf_ = value;
    if (World* w = World::Current()) w->OnActiveChanged(this, was);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    if (World* w = World::Current()) w->OnComponentAttached(raw);
}

void GameObject::OnParentChanged() {
    if (!scene_) return;
    Transform* p = transform_.parent();
    auto& roots = scene_->roots_;
    bool isRoot = std::find(roots.begin(), roots.end(), this) != roots.end();
    if (!p && !isRoot) roots.push_back(this);
    if (p && isRoot) std::erase(roots, this);
    // A child always lives in its parent's scene, and its own children with it.
    Scene* target = p ? p->gameObject()->scene() : scene_;
    if (target && target != scene_) MoveSubtreeTo(target);
}

void GameObject::MoveSubtreeTo(Scene* target) {
    if (scene_ != target && scene_) {
        // The old scene gives up its ownership and the new one takes it. The object itself stays
        // at the same address, so raw pointers to it, such as those in the root lists, stay valid.
        auto owned = scene_->Release(this);
        if (owned) {
            owned->scene_ = target;
            target->objects_.push_back(std::move(owned));
            if (!transform_.parent()) target->roots_.push_back(this);
        }
    }
    for (Transform* child : transform_.children()) child->gameObject()->MoveSubtreeTo(target);
}

int GameObject::RootSiblingIndex() const {
    if (!scene_) return 0;
    auto& roots = scene_->roots_;
    // An object that is not in the list gets the number of roots as its index.
    return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

void GameObject::SetRootSiblingIndex(int index) {
    if (!scene_) return;
    auto& roots = scene_->roots_;
    std::erase(roots, this);
    // Clamped after the removal: with roots A, B, C, moving A to 5 leaves two roots, so the index
    // becomes 2 and A goes last.
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, this);
}

std::string GameObject::Path() const {
    std::string path = name;
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name + "/" + path;
    return path;
}

GameObject* GameObject::Find(std::string_view name) {
    World* w = World::Current();
    if (!w) return nullptr;
    size_t slash = name.find('/');
    for (GameObject* o : w->AllObjects(false)) {
        if (slash == std::string_view::npos) {
            if (o->name == name) return o;
        } else if (!o->transform()->parent() && o->name == name.substr(0, slash)) {
            // For "Menu/Panel/Ok" this looks for "Panel/Ok" below a root named "Menu". If it is
            // absent or inactive there, the search goes on to the next root of that name.
            if (Transform* t = o->transform()->Find(name.substr(slash + 1));
                t && t->gameObject()->activeInHierarchy())
                return t->gameObject();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindShown(std::string_view path) {
    size_t slash = path.find('/');
    // The first part has no slash, so it matches at any depth, not just among roots. Only the
    // first object found is tried for the rest of the path.
    GameObject* object = Find(path.substr(0, slash));
    if (!object || slash == std::string_view::npos) return object;
    Transform* child = object->transform()->Find(path.substr(slash + 1));
    return child && child->gameObject()->activeInHierarchy() ? child->gameObject() : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World* w = World::Current();
    if (!w) return out;
    for (GameObject* o : w->AllObjects(false))
        if (o->tag == tag) out.push_back(o);
    return out;
}

}  // namespace engine
