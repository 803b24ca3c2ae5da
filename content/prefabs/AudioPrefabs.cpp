/*
 * Ties three prefab paths to their builder functions; the builders are passed uncalled, so
 * registering creates no objects here.
 */
#include "content/prefabs/AudioPrefabs.h"

#include "engine/scene/Prefabs.h"

namespace content::prefabs {

void RegisterAudioPrefabs() {
    engine::Prefabs::Register("Audio/AudioManager", BuildAudioManager);
    engine::Prefabs::Register("Effects/ParticleSystemManager", BuildParticleEffects);
    engine::Prefabs::Register("Panels/SettingsPanel", BuildSettingsPanel);
}

}  // namespace content::prefabs
