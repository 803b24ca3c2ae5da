// Build index 3, "MergeGame": the cat-merge board. A camera canvas (so the
// board's objects have world positions the physics queries share with the
// pointer) holding, from the back: the board with its slots and the drag
// layer, the bottom bar (new cat with its refill, trash or upgrades, shop,
// album, menu), the HUD labels, the mystery box, then the panels and
// overlays. The cat, slot, gain label and the shop and album entries are
// prefabs under "Merge/".

#include "content/prefabs/AudioPrefabs.h"
#include "content/prefabs/ProgressionPrefabs.h"
#include "content/prefabs/UiParts.h"
#include "content/prefabs/WidgetPrefabs.h"
#include "content/scenes/SceneShell.h"
#include "content/scenes/SceneTutorials.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/merge/MergePanels.h"
#include "engine/app/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/adrewards/AdInterstitalForGameplay.h"
#include "games/adrewards/GameAdManager.h"
#include "games/merge/MergeUIManager.h"
#include "games/merge/RewardedAdsManager.h"
#include "games/merge/UpgradeManager.h"
#include "services/localisation/IdiomaController.h"

namespace content::scenes {

namespace {

using engine::GameObject;
using Parts = content::prefabs::UiParts;
using Shell = SceneShell;

void BuildMergeGameScene(engine::Scene& scene) {
    prefabs::BuildAudioManager(scene);
    prefabs::BuildParticleEffects(scene);
    scene.CreateObject("IdiomaController")->AddComponent<IdiomaController>();
    prefabs::BuildCurrencyManager(scene);
    scene.CreateObject("AdManager")->AddComponent<GameAdManager>();
    scene.CreateObject("AdInterstitalForGameplay")
        ->AddComponent<AdInterstitalForGameplay>()
        ->myType = TypeInter::Merge;

    GameObject* canvas = Shell::CameraCanvas(scene);

    const merge::Board board = merge::BuildBoard(scene, canvas);
    GameObject* content = board.content;
    MergeUIManager* hud = board.hud;
    UpgradeManager* upgrades = merge::BuildBottomBar(scene, board);
    RewardedAdsManager* offers = merge::BuildOffers(scene, canvas, board);
    GameObject* panels = merge::BuildMenuPanels(scene, canvas, board, upgrades);
    merge::BuildExtraMenu(scene, content, hud);
    merge::BuildRewardPanel(scene, panels, hud);
    merge::BuildOfferPanel(scene, panels, hud, offers);
    merge::BuildCoinsPopup(scene, panels, hud);

    Shell::Adopt(prefabs::BuildWarningPanel(scene), canvas);
    Shell::Adopt(prefabs::BuildAdLoadingPanel(scene), canvas);
    GameObject* loadingPanel = Shell::LoadingPanel(scene, canvas);
    Shell::EventSystem(scene);

    auto* switcher = Shell::Switcher(scene, loadingPanel, SceneGameManager::SceneName::Merge);
    (void)switcher;
    Parts::Caption(scene,
                   Parts::Action(scene, "BackButton", content, {-330, 770}, {260, 90},
                                 Parts::kTrack, hud, [](MergeUIManager& h) { h.CambiarEscena(); })
                       ->gameObject(),
                   "MERGE_GAME_UI_15", 34);
    AddMergeTutorial(scene);
}

}  // namespace

void RegisterMergeGameScene() {
    engine::SceneManager::Register(kMergeGameScene, "MergeGame", BuildMergeGameScene);
    merge::RegisterMergePrefabs();
}

}  // namespace content::scenes
