#pragma once
// The sound service, the scene's particle effects and the settings panel,
// registered as prefabs ("Audio/AudioManager", "Effects/ParticleSystemManager",
// "Panels/SettingsPanel"). Scene builders may also call the builders directly.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content::prefabs {

void RegisterAudioPrefabs();

// "AudioManager": one source per named sound, the shared source and its
// clips, and the looping "backgroundMusic" under it (found by that name).
// Every scene may carry one: the first survives, later ones remove themselves.
engine::GameObject* BuildAudioManager(engine::Scene& scene);
// "ParticleSystemManager" with the ten named effects as children.
engine::GameObject* BuildParticleEffects(engine::Scene& scene);
// "SettingsPanel": the music and sound switches, the labels and a close
// button; inactive until shown. Set isGameplayScene on its SettingsController
// when it lies over the bubble game.
engine::GameObject* BuildSettingsPanel(engine::Scene& scene);

}  // namespace content::prefabs
