#pragma once
// The privacy and age screens the boot scene shows, registered under
// "Privacy/" + name. They are plain screens, not popups of the popup stack:
// the boot scene instantiates them and waits until they hide.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content::prefabs {

void RegisterPrivacyPrefabs();

// Each builds its screen's objects in `scene` and returns the root.
engine::GameObject* BuildGDPRPopUp(engine::Scene& scene);
engine::GameObject* BuildAgeGateNumpad(engine::Scene& scene);
engine::GameObject* BuildAgeGateSlider(engine::Scene& scene);
engine::GameObject* BuildOutOfAppPopup(engine::Scene& scene);

}  // namespace content::prefabs
