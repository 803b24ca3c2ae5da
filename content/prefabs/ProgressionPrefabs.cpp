// Registers the currency and progression prefabs under their paths.

#include "content/prefabs/ProgressionPrefabs.h"

#include "engine/scene/Prefabs.h"

namespace content::prefabs {

// Ties each path to the function that builds it. Managers and presenters keep just paths, such as
// the row prefab of a panel, so the order of these calls doesn't matter, but they must be made
// before a path is used.
void RegisterProgressionPrefabs() {
    using engine::Prefabs;
    using engine::Scene;
    Prefabs::Register(kCurrencyManagerPrefab, BuildCurrencyManager);
    // A builder registered here takes the scene alone, so those that need a further argument are
    // wrapped in a lambda that fixes it.
    Prefabs::Register(kHeartsLabelPrefab, [](Scene& scene) {
        return BuildCoinLabel(scene, CoinType::StandardCurrency);
    });
    Prefabs::Register(kStarsLabelPrefab, [](Scene& scene) {
        return BuildCoinLabel(scene, CoinType::PremiumCurrency);
    });
    Prefabs::Register(kCatCoinsLabelPrefab,
                      [](Scene& scene) { return BuildCoinLabel(scene, CoinType::CatCurrency); });
    Prefabs::Register(kHeartsShopPrefab, BuildHeartsShop);
    Prefabs::Register(kChestPrefab, BuildChest);
    Prefabs::Register(kCoinIconPrefab, BuildCoinIcon);

    Prefabs::Register(kLevelPanelPrefab, BuildLevelPanel);
    Prefabs::Register(kExperienceIconPrefab, BuildExperienceIcon);
    Prefabs::Register(kGameplayChestPrefab, BuildGameplayChest);
    Prefabs::Register(kGiftBoxPrefab, BuildGiftBox);
    Prefabs::Register(kCollectedGiftsPrefab, BuildCollectedGifts);
    Prefabs::Register(kGiftTilePrefab, BuildGiftTile);
    Prefabs::Register(kAchievementsPanelPrefab, BuildAchievementsPanel);
    Prefabs::Register(kAchievementRowPrefab, BuildAchievementRow);
    // The two task lists share one builder under two paths, while their rows come from the single
    // path kDailyTaskRowPrefab.
    Prefabs::Register(kDressupTasksPanelPrefab, [](Scene& scene) {
        return BuildDailyTasksPanel(scene, TypeDailyTask::Dressup);
    });
    Prefabs::Register(kMergeTasksPanelPrefab, [](Scene& scene) {
        return BuildDailyTasksPanel(scene, TypeDailyTask::Merge);
    });
    Prefabs::Register(kDailyTaskRowPrefab, BuildDailyTaskRow);
    Prefabs::Register(kDailyLogPanelPrefab, BuildDailyLogPanel);
}

}  // namespace content::prefabs
