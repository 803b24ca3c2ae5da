#pragma once
// A scene object: a name, a tag, an active flag, a transform and components.
// Objects are owned by their scene; code holds them through raw pointers
// for the current frame or through Ref<GameObject> for longer.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ComponentCast.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

class Component;
class Scene;

// Whether a component is already on its way out (destroyed at the end of the frame).
bool IsDestroyPending(const Component* component);

class GameObject {
public:
    explicit GameObject(std::string objectName);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A new object in the active scene (its components wake as they are added,
    // unless a scene or prefab is being built).
    static GameObject* Create(const std::string& name);

    std::string name;
    std::string tag = "Untagged";

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = detail::CastComponent<T>(c.get()); t && !IsDestroyPending(c.get()))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = detail::CastComponent<T>(c.get()); t && !IsDestroyPending(c.get()))
                out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::shared_ptr<Liveness>& LivenessBlock() const { return life_; }
    bool IsDestroyed() const { return !life_->alive; }
    std::uint64_t sequence() const { return sequence_; }

    // Its name and its parents', from the root, "/" between them (the path Find takes).
    std::string Path() const;

    // Finds an active object by name, or by path "Parent/Child" from a root.
    static GameObject* Find(std::string_view name);
    // An active object by name anywhere, or a shown object on a path below it
    // ("Name/Child/..."): how tests and tools name what is on screen.
    static GameObject* FindShown(std::string_view path);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Transform;
    friend class Scene;
    friend class World;

    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged();
    void MoveSubtreeTo(Scene* target);
    int RootSiblingIndex() const;
    void SetRootSiblingIndex(int index);

    Transform transform_{this};
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    std::uint64_t sequence_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<Liveness> life_ = std::make_shared<Liveness>();
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.children())
        if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive))
            return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (T* own : GetComponents<T>()) out.push_back(own);
    for (Transform* child : transform_.children()) {
        auto more = child->gameObject()->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* found = t->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace engine
