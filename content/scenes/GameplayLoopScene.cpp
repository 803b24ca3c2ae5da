// Build index 2, "Gameplay_Loop": the bubble mini-game. One camera canvas
// holds everything, so the play area's walls and bubbles have world
// positions for the physics: the world's background, the game panel (timer,
// gift bar, target, play area, mascot), the menu, the rest countdown, the
// world chooser, the reward panel with its gift box and chest, the wardrobe,
// and the shared panels (level, collected gifts, toast, ad overlay, loading).

#include "content/prefabs/AudioPrefabs.h"
#include "content/prefabs/ProgressionPrefabs.h"
#include "content/prefabs/UiParts.h"
#include "content/prefabs/WidgetPrefabs.h"
#include "content/scenes/DressUpStore.h"
#include "content/scenes/SceneShell.h"
#include "content/scenes/SceneTutorials.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/bubbles/BubblePanels.h"
#include "dressup/shops/UIManagerStore.h"
#include "dressup/wardrobe/VestrelPresenter.h"
#include "engine/app/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/adrewards/AdInterstitalForGameplay.h"
#include "games/adrewards/GameAdManager.h"
#include "games/bubbles/AwakeManager.h"
#include "games/bubbles/GameplayManager.h"
#include "games/bubbles/GiftManager.h"
#include "games/bubbles/ProgressBarRecompenza.h"
#include "games/bubbles/SeleccionMundoManager.h"
#include "games/bubbles/UIManagerMinijuego.h"
#include "services/currency/PriceCurrencyManager.h"
#include "services/localisation/IdiomaController.h"
#include "services/progression/CollectedGiftsPresenter.h"
#include "services/scenes/SceneGameManager.h"

namespace content::scenes {

namespace {

using content::prefabs::UiParts;
using engine::GameObject;
using Shell = SceneShell;

void BuildGameplayLoopScene(engine::Scene& scene) {
    prefabs::BuildAudioManager(scene);
    prefabs::BuildParticleEffects(scene);
    scene.CreateObject("IdiomaController")->AddComponent<IdiomaController>();
    prefabs::BuildCurrencyManager(scene);
    scene.CreateObject("AdManager")->AddComponent<GameAdManager>();
    // A restart from the result panel reloads the scene: this asks for the interstitial then.
    scene.CreateObject("AdInterstitalForGameplay")
        ->AddComponent<AdInterstitalForGameplay>()
        ->myType = TypeInter::Gameplay;
    scene.CreateObject("PriceCurrencyManager")->AddComponent<PriceCurrencyManager>();

    GameObject* canvas = Shell::CameraCanvas(scene);

    bubbles::Game game;
    // The chooser first: the mascot and the panels read it as they wake.
    game.chooser =
        scene.CreateObject("SeleccionMundoManager")->AddComponent<SeleccionMundoManager>();
    game.awake = scene.CreateObject("AwakeManager")->AddComponent<AwakeManager>();
    game.awake->precioColdDownCat = bubbles::kRestPriceInStars;
    game.ui = scene.CreateObject("UIManagerMinijuego")->AddComponent<UIManagerMinijuego>();
    game.manager = scene.CreateObject("GameplayManager")->AddComponent<GameplayManager>();
    game.gifts = scene.CreateObject("GiftManager")->AddComponent<games::GiftManager>();

    bubbles::BuildBackground(scene, canvas);
    Shell::Place(prefabs::BuildCoinLabel(scene, CoinType::StandardCurrency), canvas, {60, 880});
    Shell::Place(prefabs::BuildCoinLabel(scene, CoinType::PremiumCurrency), canvas, {330, 880});
    bubbles::BuildGamePanel(scene, canvas, game);
    game.ui->_progressBarRewardsDesbloqueados = game.giftBar;
    bubbles::BuildCountdown(scene, canvas, game);
    bubbles::BuildChooser(scene, canvas, game);
    bubbles::BuildRewards(scene, canvas, game);
    VESTREL::VestrelPresenter* wardrobe = nullptr;
    GameObject* wardrobePanel = bubbles::BuildWardrobe(scene, canvas, game, wardrobe);

    GameObject* wait = UiParts::Fill(scene, "EsperaPanel", canvas);
    UiParts::Picture(wait, UiParts::kShade, true);
    wait->SetActive(false);
    game.ui->esperaPanel = wait;

    // The rest's offer panel: its star button pays the price, its video button plays the ad.
    auto* store = scene.CreateObject("UIManagerStore")->AddComponent<UIManagerStore>();
    BuildWatchAdPanel(scene, canvas, store,
                      UiParts::On(game.awake, [](auto& a) { a.ComprarColdDown(); }));

    Shell::Adopt(prefabs::BuildLevelPanel(scene), canvas);
    GameObject* collected = prefabs::BuildCollectedGifts(scene);
    Shell::Adopt(collected, canvas);
    game.gifts->collectedGiftsPresenter = collected->GetComponent<CollectedGiftsPresenter>();
    Shell::Adopt(prefabs::BuildWarningPanel(scene), canvas);
    Shell::Adopt(prefabs::BuildAdLoadingPanel(scene), canvas);
    GameObject* loadingPanel = Shell::LoadingPanel(scene, canvas);
    auto* switcher = Shell::Switcher(scene, loadingPanel, SceneGameManager::SceneName::Gameplay);
    bubbles::BuildMenu(scene, canvas, game, wardrobe, wardrobePanel, switcher);
    // The menu sits just above the game, under the panels that cover it.
    engine::Transform* gamePanel = canvas->transform()->Find("PanelGameplay");
    canvas->transform()
        ->Find("PanelMenuMinijuego")
        ->SetSiblingIndex(gamePanel->GetSiblingIndex() + 1);
    Shell::EventSystem(scene);
    AddBubbleTutorial(scene);
}

}  // namespace

void RegisterGameplayLoopScene() {
    bubbles::RegisterBubblePrefabs();
    engine::SceneManager::Register(kGameplayLoopScene, "Gameplay_Loop", BuildGameplayLoopScene);
}

}  // namespace content::scenes
