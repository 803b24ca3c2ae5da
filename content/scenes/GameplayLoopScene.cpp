// Build index 2, "Gameplay_Loop": the bubble mini-game. For now it holds
// what the scene switching needs: the currency display, the way back to the
// dress-up scene, the toast and ad overlay, and the loading panel. The game
// itself comes with its own code.

#include "content/prefabs/AudioPrefabs.h"
#include "content/prefabs/ProgressionPrefabs.h"
#include "content/prefabs/WidgetPrefabs.h"
#include "content/prefabs/progression_parts.h"
#include "content/scenes/SceneShell.h"
#include "content/scenes/Scenes.h"
#include "engine/app/SceneManager.h"
#include "engine/scene/Scene.h"
#include "services/localisation/IdiomaController.h"

namespace content::scenes {

namespace {

namespace parts = content::prefabs::parts;
using engine::GameObject;
using Shell = SceneShell;

const engine::Color kBackdrop{0.86f, 0.93f, 1.0f, 1};

void BuildGameplayLoopScene(engine::Scene& scene) {
    prefabs::BuildAudioManager(scene);
    scene.CreateObject("IdiomaController")->AddComponent<IdiomaController>();
    prefabs::BuildCurrencyManager(scene);

    GameObject* canvas = Shell::Canvas(scene, "Canvas");
    GameObject* content = parts::Fill(scene, "GameplayContent", canvas);
    parts::Picture(content, kBackdrop);
    Shell::Place(prefabs::BuildCoinLabel(scene, CoinType::StandardCurrency), content, {-330, 880});
    Shell::Place(prefabs::BuildCoinLabel(scene, CoinType::PremiumCurrency), content, {330, 880});
    Shell::Adopt(prefabs::BuildWarningPanel(scene), canvas);
    Shell::Adopt(prefabs::BuildAdLoadingPanel(scene), canvas);
    GameObject* loadingPanel = Shell::LoadingPanel(scene, canvas);
    Shell::EventSystem(scene);

    auto* switcher = Shell::Switcher(scene, loadingPanel, SceneGameManager::SceneName::Gameplay);
    Shell::Button(scene, "BackButton", content, {0, -780}, "Back", switcher->Lifetime(),
                  [switcher] { switcher->AbrirEscenaDressup(); });
}

}  // namespace

void RegisterGameplayLoopScene() {
    engine::SceneManager::Register(kGameplayLoopScene, "Gameplay_Loop", BuildGameplayLoopScene);
}

}  // namespace content::scenes
