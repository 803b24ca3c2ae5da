/*
 * Keeps a single intro object alive across scene loads and offers the quit and end-of-intro calls.
 */
#include "services/scenes/introScript.h"

#include "engine/app/Application.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"

introScript* introScript::Instance() {
    return Registration::Get();
}

void introScript::Awake() {
    // The registration is declared with Wins::Last, so this check before Claim is what lets the
    // first instance stay. A later copy returns without touching the registration.
    if (introScript* kept = Registration::Get(); kept && kept != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Registration::Claim(this);
    engine::Object::DontDestroyOnLoad(gameObject());
    fjoin = true;
}

void introScript::closeApp() {
    if (engine::Application* app = engine::Application::Current()) app->Quit();
}

void introScript::endAnimation() {
    if (!engine::Platform::IsEditor()) {
        if (engine::GameObject* logo = engine::GameObject::Find(kLogoPanel)) logo->SetActive(false);
    }
    fjoin = false;
}
