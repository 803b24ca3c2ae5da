/*
 * Handles the start menu's buttons. The music switch reaches the audio source through the kept
 * introScript instance, so without that object it changes only its own flag.
 */
#include "services/scenes/StartScript.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "services/scenes/introScript.h"

void StartScript::showMenu() {
    if (panelMenu) panelMenu->SetActive(!panelMenu->activeSelf());
}

void StartScript::musicControl() {
    introScript* intro = introScript::Instance();
    // isPlaying still holds the state before the press: true mutes, then turns false, so the next
    // press unmutes.
    if (engine::AudioSource* music = intro ? intro->ad.get() : nullptr) music->mute = isPlaying;
    isPlaying = !isPlaying;
}

void StartScript::exitApp() {
    if (engine::Application* app = engine::Application::Current()) app->Quit();
}
