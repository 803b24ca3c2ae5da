/*
 * Collects the tool managers present when it awakes and initialises them, then stays across scene
 * loads. Managers that appear later aren't added, since the list is built only in Awake.
 */
#include "framework/core/VarnoxManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneInstance.h"
#include "engine/scene/World.h"

namespace Quorlin::CentrilizedManager {

namespace {
using Registration = engine::SceneInstance<VarnoxManager, engine::Wins::Last>;
}  // namespace

VarnoxManager* VarnoxManager::instance() {
    if (VarnoxManager* m = Registration::Get()) return m;
    VarnoxManager* found = engine::Object::FindObjectOfType<VarnoxManager>();
    if (found) Registration::Claim(found);
    return found;
}

void VarnoxManager::Awake() {
    auto found = engine::Object::FindObjectsOfType<VarnoxFramework::VarnoxToolManager>();
    for (auto* manager : found) engine::Log::Info(manager->Describe());
    _managers.clear();
    // The list is complete before the first Init runs, so an Init that looks up another manager
    // can find it, though that one may not be initialised yet.
    for (auto* manager : found) _managers.emplace_back(manager);
    for (auto& manager : _managers)
        if (auto* m = manager.get()) engine::World::SafeCall(m, "Init", [m] { m->Init(); });
    engine::Object::DontDestroyOnLoad(gameObject());
}

}  // namespace Quorlin::CentrilizedManager
