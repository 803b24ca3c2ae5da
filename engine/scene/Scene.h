#pragma once
// A loaded scene: the objects it owns, in creation order, and its roots in
// sibling order.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex, int handle)
        : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle) {}
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }

    // Used by scene builders: a new object in this scene, under `parent` when given.
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);

    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    std::vector<GameObject*> AllObjects() const;
    size_t objectCount() const { return objects_.size(); }

private:
    friend class World;
    friend class GameObject;

    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);

    std::string name_;
    int buildIndex_;
    int handle_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
