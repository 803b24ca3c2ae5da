// The panels the bottom bar opens over the board (shop, album with the cat's
// card, upgrades, settings, photo), under one shade.

#include "content/prefabs/AudioPrefabs.h"
#include "content/prefabs/UiParts.h"
#include "content/scenes/SceneShell.h"
#include "content/scenes/merge/MergePanels.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/merge/AlbumManager.h"
#include "games/merge/CatShopManager.h"
#include "games/merge/MergeUIManager.h"
#include "games/merge/UpgradeManager.h"
#include "services/widgets/PanelBackdrop.h"

namespace content::scenes::merge {

using engine::GameObject;
using Parts = content::prefabs::UiParts;
using Shell = SceneShell;

namespace {

// A menu panel: a window with a title and a close button.
GameObject* MenuPanel(engine::Scene& scene, GameObject* parent, const std::string& name,
                      const std::string& titleKey, MergeUIManager* hud,
                      void (MergeUIManager::*close)()) {
    // The panel fills its parent and the window is centred in it. Callers get only the panel back
    // and look up "Window" and "Title" by name, so those two names must stay as they are.
    GameObject* panel = Parts::Fill(scene, name, parent);
    GameObject* window = Parts::Box(scene, "Window", panel, {0, 0}, {980, 1500});
    // The window's picture takes the pointer, so a press on its empty parts does not reach the
    // board below.
    Parts::Picture(window, Parts::kPanel, true);
    // The animator is on the window, not on the panel, so the closing animation belongs to the
    // window alone. The controller is named after the panel.
    window->AddComponent<engine::Animator>()->SetController(
        Parts::Triggers(name, {{"isClose", "Closing", 0.5f, true}}));
    Parts::LocalizedLabel(Parts::Box(scene, "Title", window, {0, 680}, {700, 90}), titleKey, 56);
    // The close method comes in as a member pointer and is captured by value, so the button can
    // still call it on the hud long after this function has returned.
    Parts::Plain(scene,
                 Parts::Action(scene, "Close", window, {430, 680}, {100, 100}, Parts::kPink, hud,
                               [close](MergeUIManager& h) { (h.*close)(); })
                     ->gameObject(),
                 "X", 48);
    // Hidden once its parts are built; callers need not do it themselves.
    panel->SetActive(false);
    return panel;
}

// The manager goes on the board's backdrop and only the grid goes in the panel, so the manager
// stays active while the shop is closed. The panel is stored in the hud first, because the grid's
// parent is then looked up through it.
void BuildShop(engine::Scene& scene, GameObject* panels, GameObject* content, MergeUIManager* hud) {
    auto* shop = scene.CreateObject("CatShopManager", content)->AddComponent<CatShopManager>();
    hud->catShopContent = MenuPanel(scene, panels, "CatShopContent", "MERGE_GAME_UI_3", hud,
                                    &MergeUIManager::CerrarCatShopContent);
    GameObject* shopGrid =
        Parts::Box(scene, "Grid", hud->catShopContent->transform()->Find("Window")->gameObject(),
                   {0, -60}, {920, 1300});
    // The cell matches the size of the shop entry prefab, 280 by 360. Three columns with two gaps
    // of 20 take 880 of the 920 width.
    Grid(shopGrid, {280, 360}, {20, 20}, 3);
    shop->shopGrid = shopGrid;
    shop->shopEntryPrefab = kShopEntryPrefab;
}

// Builds two panels: the album's grid, opened and closed by the hud, and the card of a single cat,
// which the album's manager handles itself.
void BuildAlbum(engine::Scene& scene, GameObject* panels, GameObject* content,
                MergeUIManager* hud) {
    auto* album = scene.CreateObject("AlbumManager", content)->AddComponent<AlbumManager>();
    hud->catAlbumContent = MenuPanel(scene, panels, "CatAlbumContent", "MERGE_GAME_UI_2", hud,
                                     &MergeUIManager::CerrarCatAlbumContent);
    GameObject* albumGrid =
        Parts::Box(scene, "Grid", hud->catAlbumContent->transform()->Find("Window")->gameObject(),
                   {0, -60}, {920, 1300});
    // Eight cells of 105 with seven gaps of 8 take 896 of the 920 width. Fifty entries make seven
    // rows, 7 * 135 + 6 * 10 = 1005 high, which fits in 1300. The cell also matches the album
    // entry prefab's size.
    Grid(albumGrid, {105, 135}, {8, 10}, 8);  // all 50 levels at a glance
    album->albumPanel = albumGrid;
    album->albumEntryPrefab = kAlbumEntryPrefab;
    // The card is made after the album panel under the same parent, so it draws over it. It has a
    // shade of its own because BuildMenuPanels does not put it under the common backdrop.
    GameObject* info = Parts::Fill(scene, "InfoCatPanel", panels);
    Parts::Picture(info, Parts::kShade, true);
    GameObject* infoWindow = Parts::Box(scene, "Window", info, {0, 0}, {700, 800});
    Parts::Picture(infoWindow, Parts::kPanel, true);
    infoWindow->AddComponent<engine::Animator>()->SetController(
        Parts::Triggers("InfoCat", {{"isClose", "Closing", 0.5f, true}}));
    album->InfoCatImage = Parts::Box(scene, "InfoCatImage", infoWindow, {0, 60}, {300, 300});
    album->catNameText =
        Parts::Label(Parts::Box(scene, "Name", infoWindow, {0, -200}, {600, 80}), "", 48);
    // Closes through the album's manager, not the hud, so the album underneath stays open.
    Parts::Plain(scene,
                 Parts::Action(scene, "Close", infoWindow, {300, 350}, {90, 90}, Parts::kPink,
                               album, [](AlbumManager& a) { a.CerrarInfoCatPanel(); })
                     ->gameObject(),
                 "X", 44);
    info->SetActive(false);
    album->InfoCatPanel = info;
}

// Completes the manager that BuildBottomBar made: the window comes from MenuPanel, and each row's
// parts go into the manager's arrays.
void BuildUpgradePanel(engine::Scene& scene, GameObject* panels, MergeUIManager* hud,
                       UpgradeManager* upgrades) {
    hud->UpgradeContent = MenuPanel(scene, panels, "UpgradeContent", "MERGE_GAME_UPGRADE_CONTEXT_3",
                                    hud, &MergeUIManager::CerrarUpgradeContent);
    GameObject* upgradeWindow = hud->UpgradeContent->transform()->Find("Window")->gameObject();
    // Rows are centred at 400, 100 and -200. Each is 260 high, so 40 is left between them, and the
    // last one ends at -330, well above the button, whose top is at -500. The row index is also
    // the index in all four arrays, so the order of the pictures has to match the order of the
    // upgrades.
    for (int i = 0; i < 3; ++i) {
        GameObject* row = Parts::Box(scene, "Upgrade" + std::to_string(i), upgradeWindow,
                                     {0, 400.0f - i * 300}, {900, 260});
        // Higher-level cats, cheaper cats, faster cats; tinted by the manager as they unlock.
        const char* pictures[] = {"Sprites/botones/botones_6", "Sprites/botones/botones_27",
                                  "Sprites/botones/botones_29"};
        upgrades->iconos[static_cast<size_t>(i)] =
            Parts::Drawing(Parts::Box(scene, "Icon", row, {-360, 0}, {150, 150}), pictures[i]);
        // Each icon starts in the locked colour, so a row looks locked until the manager tints it.
        upgrades->iconos[static_cast<size_t>(i)]->color = UpgradeManager::kLocked;
        upgrades->descripcionTexts[static_cast<size_t>(i)] =
            Parts::Label(Parts::Box(scene, "Description", row, {80, 50}, {680, 90}), "", 34);
        GameObject* track = Parts::Box(scene, "Bar", row, {80, -40}, {680, 40});
        upgrades->barras[static_cast<size_t>(i)] = Parts::Bar(scene, track);
        upgrades->progresoTexts[static_cast<size_t>(i)] =
            Parts::Label(Parts::Box(scene, "Progress", row, {80, -95}, {300, 50}), "", 32);
    }
    // MenuPanel does not return its title label, so it is found by name; the manager can then
    // change the title's text.
    upgrades->tituloText = upgradeWindow->transform()
                               ->Find("Title")
                               ->gameObject()
                               ->GetComponentInChildren<engine::ui::Text>(true);
    auto* improve = Parts::Action(scene, "UpgradeNow", upgradeWindow, {0, -560}, {360, 120},
                                  Parts::kGold, upgrades, [](UpgradeManager&) {});
    Parts::Caption(scene, improve->gameObject(), "MERGE_GAME_UI_4", 40);
    upgrades->upgradeButton = improve;
}

}  // namespace

// Call it after BuildBottomBar, which makes the upgrades' manager, and after BuildOffers, which
// sets three of the panels that the shade covers at the end.
GameObject* BuildMenuPanels(engine::Scene& scene, GameObject* canvas, const Board& board,
                            UpgradeManager* upgrades) {
    GameObject* content = board.content;
    MergeUIManager* hud = board.hud;

    // Panels, above the board.
    GameObject* panels = Parts::Fill(scene, "Paneles", canvas);
    // The first child of the layer, so it draws under the panels added after it. The windows from
    // MenuPanel have no shade of their own and rely on this one.
    GameObject* backdrop = Parts::Fill(scene, "BackgroundPanel", panels);
    Parts::Picture(backdrop, Parts::kShade, true);
    auto* shade = backdrop->AddComponent<PanelBackdrop>();
    backdrop->SetActive(false);
    hud->backgroundPanel = backdrop;

    BuildShop(scene, panels, content, hud);
    BuildAlbum(scene, panels, content, hud);
    BuildUpgradePanel(scene, panels, hud, upgrades);

    // This panel comes from a shared prefab, not from MenuPanel, so it has to be hidden here.
    hud->SettingsContent = Shell::Adopt(prefabs::BuildSettingsPanel(scene), panels);
    hud->SettingsContent->SetActive(false);
    hud->screenshotContent = MenuPanel(scene, panels, "ScreenshotContent", "MERGE_GAME_UI_7", hud,
                                       &MergeUIManager::CerrarScreeshotContent);
    // The first three panels were made by BuildOffers and hang on the canvas, outside this layer.
    // A new panel that needs the common shade has to be added to this list; the reward and offer
    // panels are left out because they bring their own.
    for (GameObject* panel :
         {hud->dailyTasksContent.get(), hud->achivementsContent.get(), hud->DailyLogContent.get(),
          hud->catShopContent.get(), hud->catAlbumContent.get(), hud->UpgradeContent.get(),
          hud->SettingsContent.get(), hud->screenshotContent.get()})
        shade->Cover(panel);
    // The reward, offer and coins builders add to this layer afterwards, so their panels draw over
    // the ones made here.
    return panels;
}

}  // namespace content::scenes::merge
