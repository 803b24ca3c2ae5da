#include "services/audio/BgMusicManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

engine::Ref<BgMusicManager>& BgMusicManager::Registered() {
    static engine::Ref<BgMusicManager> instance;
    return instance;
}

BgMusicManager* BgMusicManager::instance() {
    return Registered().get();
}

void BgMusicManager::Awake() {
    if (Registered()) {
        // Silent until it goes at the end of the frame, so the music never doubles.
        for (auto* source : gameObject()->GetComponents<engine::AudioSource>())
            source->SetEnabled(false);
        engine::Object::Destroy(gameObject());
        return;
    }
    Registered() = engine::Ref<BgMusicManager>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
}
