#pragma once
// The shops of the "DressUp" scene: the shop panel with its clothing,
// furniture and currency tabs, the reward and watch-an-ad panels, the restock
// timers, free currency per video, and the game's ad dispatcher (kept for the
// whole run once this scene has made it).

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content::scenes {

// Builds the panels over `canvas` and the shop button on `topBar` (between
// the balance labels).
void BuildDressUpStore(engine::Scene& scene, engine::GameObject* canvas,
                       engine::GameObject* topBar);

}  // namespace content::scenes
