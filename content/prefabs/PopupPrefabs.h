#pragma once
// The framework's popup templates, registered under "Popups/" + name.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content::prefabs {

void RegisterPopupPrefabs();

// Each builds its template's objects in `scene` and returns the root.
engine::GameObject* BuildAppExitPopup(engine::Scene& scene);
engine::GameObject* BuildGdprOptOutPopup(engine::Scene& scene);
engine::GameObject* BuildCcpaOptOutPopup(engine::Scene& scene);
engine::GameObject* BuildIos14Popup(engine::Scene& scene);

}  // namespace content::prefabs
