#include "services/audio/BgMusicManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

BgMusicManager* BgMusicManager::instance() {
    return Registration::Get();
}

void BgMusicManager::Awake() {
    if (Registration::Get()) {
        // Silent until it goes at the end of the frame, so the music never doubles.
        for (auto* source : gameObject()->GetComponents<engine::AudioSource>())
            source->SetEnabled(false);
        engine::Object::Destroy(gameObject());
        return;
    }
    Registration::Claim(this);
    engine::Object::DontDestroyOnLoad(gameObject());
}
