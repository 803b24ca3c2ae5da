/*
 * Keeps prefab builders by path and runs them to make new objects. Instantiate brackets the
 * builder between BeginConstruction and EndConstruction, so the new components wake only once the
 * prefab is whole, named and parented.
 */
#include "engine/scene/Prefabs.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
std::map<std::string, PrefabBuilder>& Registry() {
    // Made on first use, so a Register call during static initialization already finds the map.
    static std::map<std::string, PrefabBuilder> registry;
    return registry;
}
}  // namespace

void Prefabs::Register(const std::string& path, PrefabBuilder builder) {
    Registry()[path] = std::move(builder);
}

bool Prefabs::Exists(const std::string& path) {
    return Registry().count(path) > 0;
}

std::vector<std::string> Prefabs::Paths() {
    std::vector<std::string> paths;
    for (const auto& [path, builder] : Registry()) paths.push_back(path);
    return paths;
}

GameObject* Prefabs::Instantiate(const std::string& path, Transform* parent) {
    World* world = World::Current();
    auto it = Registry().find(path);
    if (!world || it == Registry().end()) return nullptr;
    Scene* scene = parent ? parent->gameObject()->scene() : world->activeScene();
    if (!scene) scene = world->CreateScene("Untitled", -1);
    world->BeginConstruction(scene);
    // Taken before the builder runs: if it throws, what was made from this number on is discarded.
    std::uint64_t firstMade = world->nextSequence();
    GameObject* root = nullptr;
    try {
        root = it->second(*scene);
    } catch (const std::exception& e) {
        // Half a prefab must not wake: what the builder made goes before the build ends.
        Log::Error("Exception while building prefab " + path + ": " + e.what());
        world->DiscardSince(firstMade);
    } catch (...) {
        Log::Error("Exception while building prefab " + path);
        world->DiscardSince(firstMade);
    }
    // Null after an exception or when the builder returned none; construction still has to be
    // ended below.
    if (root) {
        root->name += "(Clone)";
        if (parent) root->transform()->SetParent(parent, false);
    }
    world->EndConstruction();
    return root;
}

}  // namespace engine
