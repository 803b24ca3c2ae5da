#pragma once
// Prefabs are builder functions registered under a resource path ("Popups/"
// + name, ...). Instantiating builds the objects, names the root after the
// prefab with "(Clone)", and wakes them together, as a scene load does.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;
class Transform;

// Creates the prefab's objects in `scene` and returns the root.
using PrefabBuilder = std::function<GameObject*(Scene& scene)>;

class Prefabs {
public:
    static void Register(const std::string& path, PrefabBuilder builder);
    static bool Exists(const std::string& path);
    // Every registered path, in order.
    static std::vector<std::string> Paths();
    // nullptr when no prefab is registered under `path`.
    static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
};

}  // namespace engine
