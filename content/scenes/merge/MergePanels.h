#pragma once
// The cat-merge scene, panel by panel: each builder makes one part of the
// camera canvas and hands its controllers the objects they drive. The scene
// builder calls them from the back to the front (MergeGameScene.cpp).

#include "engine/core/Math.h"

class EspaciosManager;
class MergeUIManager;
class RewardedAdsManager;
class UpgradeManager;
namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace engine::ui {
class GridLayoutGroup;
}

namespace content::scenes::merge {

constexpr const char* kCatPrefab = "Merge/Pet";
constexpr const char* kSlotPrefab = "Merge/Espacio";
constexpr const char* kGainPrefab = "Merge/Ganancia";
constexpr const char* kShopEntryPrefab = "Merge/ShopEntry";
constexpr const char* kAlbumEntryPrefab = "Merge/AlbumEntry";
constexpr const char* kBoxTag = "MisteryBox";

inline const engine::Color kBackdrop{0.88f, 0.97f, 0.88f, 1};
inline const engine::Color kSlotColour{0.99f, 0.9f, 0.8f, 1};
inline const engine::Color kTrashColour{0.85f, 0.3f, 0.3f, 1};
inline const engine::Vector2 kCell{220, 250};

// What the board hands the panels built after it.
struct Board {
    engine::GameObject* content = nullptr;  // the board's backdrop, under every panel
    MergeUIManager* hud = nullptr;
    EspaciosManager* slots = nullptr;
};

engine::ui::GridLayoutGroup* Grid(engine::GameObject* on, engine::Vector2 cell,
                                  engine::Vector2 spacing, int columns);

Board BuildBoard(engine::Scene& scene, engine::GameObject* canvas);
// Returns the upgrades' manager, whose panel is built with the menu panels.
UpgradeManager* BuildBottomBar(engine::Scene& scene, const Board& board);
RewardedAdsManager* BuildOffers(engine::Scene& scene, engine::GameObject* canvas,
                                const Board& board);
// Returns the panels' layer, which the smaller panels join.
engine::GameObject* BuildMenuPanels(engine::Scene& scene, engine::GameObject* canvas,
                                    const Board& board, UpgradeManager* upgrades);
void BuildExtraMenu(engine::Scene& scene, engine::GameObject* content, MergeUIManager* hud);
void BuildRewardPanel(engine::Scene& scene, engine::GameObject* panels, MergeUIManager* hud);
void BuildOfferPanel(engine::Scene& scene, engine::GameObject* panels, MergeUIManager* hud,
                     RewardedAdsManager* offers);
void BuildCoinsPopup(engine::Scene& scene, engine::GameObject* panels, MergeUIManager* hud);
void RegisterMergePrefabs();

}  // namespace content::scenes::merge
