// The bottom bar: the new cat with its refill, the trash or the upgrades, the
// shop, the album and the menu.

#include "content/prefabs/UiParts.h"
#include "content/scenes/merge/MergePanels.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/merge/MergeBoard.h"
#include "games/merge/MergeUIManager.h"
#include "games/merge/ProgressBarCargasSpawn.h"
#include "games/merge/RutinaRellenoNuevoGato.h"
#include "games/merge/SpawnCatManager.h"
#include "games/merge/UpgradeManager.h"

namespace content::scenes::merge {

using engine::GameObject;
using Parts = content::prefabs::UiParts;

// Hangs the bar on the board's backdrop and stores in the hud the objects it has to show, hide or
// animate. The returned manager still lacks its icons, bars and texts: BuildUpgradePanel fills
// those in later, so pass this same pointer on to BuildMenuPanels.
UpgradeManager* BuildBottomBar(engine::Scene& scene, const Board& board) {
    GameObject* content = board.content;
    MergeUIManager* hud = board.hud;

    // The bottom bar.
    GameObject* bar = Parts::Box(scene, "BarraInferior", content, {0, -640}, {1080, 220});
    auto* spawner = scene.CreateObject("SpawnCatManager", content)->AddComponent<SpawnCatManager>();
    spawner->BaseGato = kCatPrefab;
    spawner->gananciaPrefab = kGainPrefab;
    auto* newCat = Parts::Action(scene, "NewCatButton", bar, {0, 0}, {240, 200}, Parts::kGold,
                                 spawner, [](SpawnCatManager& s) { s.PedirSpawnNewCat(); });
    // The Animator has to be added before the hud's lookup two lines below, which fetches it from
    // the button again.
    newCat->gameObject()->AddComponent<engine::Animator>()->SetController(Parts::Triggers(
        "NewCat", {{"isWaiting", "Waiting", 0.6f, true}, {"isGetNewCat", "GetNewCat", 0.3f}}));
    hud->AdNewCatButton = newCat->GetComponent<engine::Animator>();
    Parts::Plate(newCat->gameObject(), "Sprites/UI/Boton");
    GameObject* refillBar = Parts::Box(scene, "Relleno", newCat->gameObject(), {0, -70}, {200, 30});
    // The refill sits on the button, while the spawner has an object of its own, so the spawner is
    // given a pointer to it. Its bar starts empty.
    auto* refill = newCat->gameObject()->AddComponent<RutinaRellenoNuevoGato>();
    refill->mascara = Parts::Bar(scene, refillBar);
    refill->mascara->SetFillAmount(0);
    spawner->rutinaRellenoNuevoGato = refill;
    // A thin looping bar over the button, counting the refill's seconds round and round.
    GameObject* loop = Parts::Box(scene, "CargasSpawn", newCat->gameObject(), {0, 92}, {200, 10});
    auto* charges = loop->AddComponent<ProgressBarCargasSpawn>();
    charges->_mascara = Parts::Bar(scene, loop);
    // Taking the maximum from the spawner's own constant keeps this loop as long as the refill if
    // that time is changed. It starts counting at once, without waiting for a press.
    charges->_valorMaximo = SpawnCatManager::kRefillSeconds;
    charges->IniciarConteoCargas = true;
    Parts::Picture(Parts::Box(scene, "Gato", newCat->gameObject(), {0, 20}, {120, 120}),
                   Parts::kLight)
        ->sprite = Parts::Sprite("Sprites/Pet/Pet_0");

    // The trash has the same place and size as the upgrade button below. It starts hidden, so the
    // upgrade button shows first, and the hud holds both so that one can stand in for the other.
    GameObject* trash = Parts::Box(scene, "BorrarButton", bar, {-360, 0}, {200, 200});
    // The leading :: is needed: inside content::scenes::merge a plain merge:: would name this
    // namespace, not the game's.
    trash->tag = ::merge::kTrashTag;
    Parts::Picture(trash, kTrashColour);
    trash->AddComponent<engine::physics::BoxCollider2D>();
    Parts::Plain(scene, trash, "X", 80);
    trash->SetActive(false);
    hud->borrarButton = trash;

    // The manager hangs on the board's backdrop, not in the upgrade panel, so hiding that panel
    // does not deactivate it.
    auto* upgrades = scene.CreateObject("UpgradeManager", content)->AddComponent<UpgradeManager>();
    auto* upgradeButton =
        Parts::Action(scene, "UpgradeButton", bar, {-360, 0}, {200, 200}, Parts::kPink, hud,
                      [](MergeUIManager& h) { h.AbrirUpgradeContent(); });
    Parts::Caption(scene, upgradeButton->gameObject(), "MERGE_GAME_UI_4", 30);
    hud->upgradeButton = upgradeButton->gameObject();

    // Shop and album share a column: the shop spans 0 to 100 and the album -110 to -10, which
    // leaves a gap of 10 and just fits the bar's 220 height.
    auto* shopButton =
        Parts::Action(scene, "CatShopButton", bar, {250, 50}, {190, 100}, Parts::kGold, hud,
                      [](MergeUIManager& h) { h.AbrirCatShopContent(); });
    Parts::Caption(scene, shopButton->gameObject(), "MERGE_GAME_UI_3", 30);
    // A badge on the button's upper right corner, hidden until something turns it on through the
    // hud.
    GameObject* shopAlert =
        Parts::Box(scene, "Alert", shopButton->gameObject(), {80, 40}, {36, 36});
    Parts::Drawing(shopAlert, "Sprites/UI/Alerta");
    shopAlert->SetActive(false);
    hud->AlertShopImage = shopAlert;
    auto* albumButton =
        Parts::Action(scene, "AlbumButton", bar, {250, -60}, {190, 100}, Parts::kGold, hud,
                      [](MergeUIManager& h) { h.AbrirCatAlbumContent(); });
    Parts::Caption(scene, albumButton->gameObject(), "MERGE_GAME_UI_2", 30);
    // One button both opens and closes the drop-down menu, which has no close button of its own.
    auto* menuButton = Parts::Action(scene, "MenuButton", bar, {450, 0}, {150, 150}, Parts::kTrack,
                                     hud, [](MergeUIManager& h) { h.AbrirCerrarExtraMenuPanel(); });
    Parts::Plain(scene, menuButton->gameObject(), "...", 56);
    return upgrades;
}

}  // namespace content::scenes::merge
