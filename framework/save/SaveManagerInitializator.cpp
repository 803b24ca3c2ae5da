/*
 * Starts the saved-variable store in Awake, then in Start destroys the whole game object, not just
 * this component.
 */
#include "framework/save/SaveManagerInitializator.h"

#include "engine/scene/World.h"
#include "framework/save/SaveManager.h"

namespace Quorlin::VarnoxFramework {

void SaveManagerInitializator::Awake() {
    SaveManager::Initialize();
}

void SaveManagerInitializator::Start() {
    engine::Object::Destroy(gameObject());
}

}  // namespace Quorlin::VarnoxFramework
