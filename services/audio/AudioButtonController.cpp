/*
 * Plays a button's or panel's sound through AudioManager, using the reference cached in Start and
 * asking for the current instance whenever that reference is empty, as when OnEnable runs before
 * Start.
 */
#include "services/audio/AudioButtonController.h"

#include "services/audio/AudioManager.h"

void AudioButtonController::Start() {
    audioM = engine::Ref<AudioManager>(AudioManager::Instance());
}

AudioManager* AudioButtonController::Service() const {
    return audioM ? audioM.get() : AudioManager::Instance();
}

void AudioButtonController::PlaySound() {
    AudioManager* audio = Service();
    if (!audio) return;
    switch (type) {
        case AudtioType::Button:
            audio->sonidoClick();
            break;
        case AudtioType::Tab:
            audio->sonidoTab();
            break;
        case AudtioType::close:
            audio->sonidoCerrar();
            break;
        // A press on a panel is silent, since OnEnable plays its sound.
        case AudtioType::Panel:
            break;
    }
}

void AudioButtonController::OnEnable() {
    if (type != AudtioType::Panel) return;
    if (AudioManager* audio = Service()) audio->sonidoCerrarPanel();
}
