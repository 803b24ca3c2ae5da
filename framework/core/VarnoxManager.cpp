#include "framework/core/VarnoxManager.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Quorlin::CentrilizedManager {

namespace {
engine::Ref<VarnoxManager>& Cached() {
    static engine::Ref<VarnoxManager> cached;
    return cached;
}
}  // namespace

VarnoxManager* VarnoxManager::instance() {
    if (VarnoxManager* m = Cached().get()) return m;
    VarnoxManager* found = engine::Object::FindObjectOfType<VarnoxManager>();
    if (found) Cached() = engine::Ref<VarnoxManager>(found);
    return found;
}

void VarnoxManager::Awake() {
    auto found = engine::Object::FindObjectsOfType<VarnoxFramework::VarnoxToolManager>();
    for (auto* manager : found) engine::Log::Info(manager->Describe());
    _managers.clear();
    for (auto* manager : found) _managers.emplace_back(manager);
    for (auto& manager : _managers)
        if (auto* m = manager.get()) engine::World::SafeCall(m, "Init", [m] { m->Init(); });
    engine::Object::DontDestroyOnLoad(gameObject());
}

}  // namespace Quorlin::CentrilizedManager
