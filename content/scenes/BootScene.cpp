// Build index 0: the scene the app opens with. It starts the saved-variable
// store, the app root with its managers, and the manager registry.

#include "content/scenes/Scenes.h"
#include "engine/app/SceneManager.h"
#include "engine/scene/Scene.h"
#include "framework/core/Varnox.h"
#include "framework/core/VarnoxManager.h"
#include "framework/save/SaveManagerInitializator.h"
#include "qa/cheats/CheatsManager.h"

namespace content::scenes {

namespace {

using Quorlin::CentrilizedManager::VarnoxManager;
using Quorlin::VarnoxFramework::SaveManagerInitializator;
using Quorlin::VarnoxFramework::Varnox;
using VarnoxFramework::Cheats::CheatsManager;

void BuildBootScene(engine::Scene& scene) {
    scene.CreateObject("SaveManagerInitializator")->AddComponent<SaveManagerInitializator>();

    auto* root = scene.CreateObject("Varnox");
    auto* varnox = root->AddComponent<Varnox>();
    auto* cheats = scene.CreateObject("CheatsManager", root)->AddComponent<CheatsManager>();
    varnox->cheatsManager = engine::Ref<CheatsManager>(cheats);

    scene.CreateObject("VarnoxManager")->AddComponent<VarnoxManager>();
}

}  // namespace

void RegisterBootScene() {
    engine::SceneManager::Register(kBootScene, "Boot", BuildBootScene);
}

}  // namespace content::scenes
