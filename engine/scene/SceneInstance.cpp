/*
 * Keeps one table entry per type, pairing a raw pointer with the liveness block that tells whether
 * it may still be used. Lookups and claims both go through Get, so a destroyed holder counts as no
 * holder.
 */
#include "engine/scene/SceneInstance.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

void* InstanceRegistry::Get(std::type_index key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    const Entry& entry = it->second;
    return entry.life && entry.life->alive ? entry.object : nullptr;
}

bool InstanceRegistry::Claim(std::type_index key, void* object, std::shared_ptr<Liveness> life,
                             Wins wins) {
    if (!object || !life || !life->alive) return false;
    void* held = Get(key);
    // Claiming again with the registered object succeeds, even under first-wins.
    if (held == object) return true;
    if (held && wins == Wins::First) return false;
    entries_[key] = Entry{object, std::move(life)};
    return true;
}

void InstanceRegistry::Release(std::type_index key, const void* object) {
    auto it = entries_.find(key);
    // The pointer comparison keeps a refused duplicate from removing the real holder when it
    // releases itself.
    if (it != entries_.end() && it->second.object == object) entries_.erase(it);
}

void InstanceRegistry::LogMiss(std::string_view typeName) {
    Log::Info("No instance of " + std::string(typeName) + "exists in the scene");
}

InstanceRegistry* CurrentInstances() {
    World* world = World::Current();
    return world ? &world->instances() : nullptr;
}

void KeepAcrossLoads(const Component& owner) {
    if (owner.gameObject()) Object::DontDestroyOnLoad(owner.gameObject());
}

}  // namespace engine
