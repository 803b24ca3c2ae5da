// The board (the slots under the drag layer, the game and slot managers) and
// the HUD labels above it.

#include "content/prefabs/ProgressionPrefabs.h"
#include "content/prefabs/UiParts.h"
#include "content/scenes/SceneShell.h"
#include "content/scenes/merge/MergePanels.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/merge/EditSceneManager.h"
#include "games/merge/EspaciosManager.h"
#include "games/merge/GameManager.h"
#include "games/merge/MergeUIManager.h"

namespace content::scenes::merge {

using engine::GameObject;
using Parts = content::prefabs::UiParts;
using Shell = SceneShell;

// Adds a layout group that fixes the number of columns and leaves the rows open, so the grid grows
// downward as children are added. The board, the shop and the album all use it, each with its own
// cell size and column count.
engine::ui::GridLayoutGroup* Grid(GameObject* on, engine::Vector2 cell, engine::Vector2 spacing,
                                  int columns) {
    auto* grid = on->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = spacing;
    grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->childAlignment = engine::ui::TextAnchor::UpperCenter;
    return grid;
}

// Runs before the other builders, since the Board it returns gives them the backdrop to build on,
// the hud whose fields they fill and the slots' manager.
Board BuildBoard(engine::Scene& scene, GameObject* canvas) {
    GameObject* content = Parts::Fill(scene, "MergeContent", canvas);
    Parts::Picture(content, kBackdrop);
    GameObject* hudObject = scene.CreateObject("UIManager", content);
    auto* hud = hudObject->AddComponent<MergeUIManager>();

    // The board: the drag layer holds the slots panel, so a dragged cat draws above every slot.
    GameObject* dragLayer = Parts::Fill(scene, "Tablero", content);
    GameObject* slotsPanel = Parts::Box(scene, "PanelEspacios", dragLayer, {0, 120}, {960, 1060});
    // Four cells of 220 with three gaps of 20 take 940 of the panel's 960 width, and four rows of
    // 250 with three gaps take exactly its 1060 height. A larger cell or a fifth row needs a
    // larger panel.
    Grid(slotsPanel, kCell, {20, 20}, 4);
    // The same offset as the bottom bar's centre, where the new-cat button sits; move the two
    // together.
    GameObject* spawnPoint = Parts::Box(scene, "NuevosGatos", dragLayer, {0, -640}, {10, 10});
    auto* game = scene.CreateObject("GameManager", spawnPoint)->AddComponent<GameManager>();
    game->gatoPrefab = kCatPrefab;

    auto* slots = scene.CreateObject("EspaciosManager", content)->AddComponent<EspaciosManager>();
    // No slot is made here: the manager gets the parent and the prefab key, which
    // RegisterMergePrefabs has to register before the first slot is instantiated.
    slots->panelEspacios = slotsPanel;
    slots->espacioPrefab = kSlotPrefab;
    scene.CreateObject("EditSceneManager", content)
        ->AddComponent<EditSceneManager>()
        ->espacioManager = slots;

    // HUD labels: the coin labels keep the balances in step with grants and charges.
    GameObject* catCoins =
        Shell::Place(prefabs::BuildCoinLabel(scene, CoinType::CatCurrency), content, {-300, 880});
    GameObject* stars = Shell::Place(prefabs::BuildCoinLabel(scene, CoinType::PremiumCurrency),
                                     content, {300, 880});
    // The hud needs the Text inside the coin label, not the label's root.
    hud->goldenCatCoinText = catCoins->GetComponentInChildren<engine::ui::Text>(true);
    hud->diamondCatCoinText = stars->GetComponentInChildren<engine::ui::Text>(true);
    hud->CoinsPerSecondText = Parts::Label(
        Parts::Box(scene, "CoinsPerSecond", content, {0, 770}, {600, 70}), "0.00/s", 44);
    return {content, hud, slots};
}

}  // namespace content::scenes::merge
