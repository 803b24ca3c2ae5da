#pragma once
// The shops of the "DressUp" scene: the shop panel with its clothing,
// furniture and currency tabs, the reward and watch-an-ad panels, the restock
// timers, free currency per video, and the game's ad dispatcher (kept for the
// whole run once this scene has made it).

#include <functional>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class UIManagerStore;

namespace content::scenes {

// Builds the panels over `canvas` and the shop button on `topBar` (between
// the balance labels).
void BuildDressUpStore(engine::Scene& scene, engine::GameObject* canvas,
                       engine::GameObject* topBar);

// The watch-an-ad panel every rewarded-video offer outside the merge scene
// opens, over `canvas`, wired into `ui`: its watch button asks the ad
// dispatcher for the video, its pay-with-stars button calls `payWithStars`.
// A scene with offers but no shop (the bubble game) builds it on its own.
engine::GameObject* BuildWatchAdPanel(engine::Scene& scene, engine::GameObject* canvas,
                                      UIManagerStore* ui, std::function<void()> payWithStars);

}  // namespace content::scenes
