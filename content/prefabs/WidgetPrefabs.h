#pragma once
// The common widgets scenes drop into their canvases, registered under
// "Widgets/" + name: the toast, the ad-loading overlay and the counter bar.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content::prefabs {

inline constexpr const char* kWarningPanelPrefab = "Widgets/PanelWarning";
inline constexpr const char* kAdLoadingPanelPrefab = "Widgets/PanelAdLoading";
inline constexpr const char* kProgressBarPrefab = "Widgets/ProgressBarAchivements";

void RegisterWidgetPrefabs();

// Each builds its widget's objects in `scene` and returns the root.
engine::GameObject* BuildWarningPanel(engine::Scene& scene);
engine::GameObject* BuildAdLoadingPanel(engine::Scene& scene);
engine::GameObject* BuildProgressBar(engine::Scene& scene);

}  // namespace content::prefabs
