#pragma once
// The currency and progression pieces scenes drop into their canvases,
// registered under "Currency/" and "Progression/" + name. Each builder makes
// its objects in `scene` and returns the root; references to the rest of the
// scene (a coin's target, the level panel's reward panel) are wired by the
// scene builder where the defaults below don't fit.

#include "data/records/CoinType.h"
#include "data/records/TypeDailyTask.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content::prefabs {

inline constexpr const char* kCurrencyManagerPrefab = "Currency/CurrencyManager";
inline constexpr const char* kHeartsLabelPrefab = "Currency/HeartsLabel";
inline constexpr const char* kStarsLabelPrefab = "Currency/StarsLabel";
inline constexpr const char* kCatCoinsLabelPrefab = "Currency/CatCoinsLabel";
inline constexpr const char* kHeartsShopPrefab = "Currency/HeartsShop";
inline constexpr const char* kChestPrefab = "Currency/Chest";
inline constexpr const char* kCoinIconPrefab = "Currency/CoinIcon";

inline constexpr const char* kLevelPanelPrefab = "Progression/LevelPanel";
inline constexpr const char* kExperienceIconPrefab = "Progression/ExperienceIcon";
inline constexpr const char* kGameplayChestPrefab = "Progression/GameplayChest";
inline constexpr const char* kGiftBoxPrefab = "Progression/GiftBox";
inline constexpr const char* kCollectedGiftsPrefab = "Progression/CollectedGifts";
inline constexpr const char* kGiftTilePrefab = "Progression/GiftTile";
inline constexpr const char* kAchievementsPanelPrefab = "Progression/AchievementsPanel";
inline constexpr const char* kAchievementRowPrefab = "Progression/AchivementItem";
inline constexpr const char* kDressupTasksPanelPrefab = "Progression/DailyTasksDressup";
inline constexpr const char* kMergeTasksPanelPrefab = "Progression/DailyTasksMerge";
inline constexpr const char* kDailyTaskRowPrefab = "Progression/DailyTaskItem";
inline constexpr const char* kDailyLogPanelPrefab = "Progression/DailyLogPanel";

void RegisterProgressionPrefabs();

// Currencies.
engine::GameObject* BuildCurrencyManager(engine::Scene& scene);
// A balance label with its change pop-up.
engine::GameObject* BuildCoinLabel(engine::Scene& scene, CoinType coin);
// The hearts-for-stars rows, their confirmation panel and PriceCurrencyManager.
engine::GameObject* BuildHeartsShop(engine::Scene& scene);
engine::GameObject* BuildChest(engine::Scene& scene);
engine::GameObject* BuildCoinIcon(engine::Scene& scene);

// The level HUD (LevelPresenter, bar, earned experience) with its reward panel and chest.
engine::GameObject* BuildLevelPanel(engine::Scene& scene);
engine::GameObject* BuildExperienceIcon(engine::Scene& scene);
engine::GameObject* BuildGameplayChest(engine::Scene& scene);
engine::GameObject* BuildGiftBox(engine::Scene& scene);
engine::GameObject* BuildCollectedGifts(engine::Scene& scene);
engine::GameObject* BuildGiftTile(engine::Scene& scene);

// The reward panels: achievements, the daily tasks of one list, the daily login.
engine::GameObject* BuildAchievementsPanel(engine::Scene& scene);
engine::GameObject* BuildAchievementRow(engine::Scene& scene);
engine::GameObject* BuildDailyTasksPanel(engine::Scene& scene, TypeDailyTask list);
engine::GameObject* BuildDailyTaskRow(engine::Scene& scene);
engine::GameObject* BuildDailyLogPanel(engine::Scene& scene);

}  // namespace content::prefabs
