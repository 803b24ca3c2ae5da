#include "services/scenes/introScript.h"

#include "engine/app/Application.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"

engine::Ref<introScript>& introScript::Registered() {
    static engine::Ref<introScript> instance;
    static bool reset = engine::RegisterStaticReset([] { Registered().reset(); });
    (void)reset;
    return instance;
}

introScript* introScript::Instance() {
    return Registered().get();
}

void introScript::Awake() {
    if (introScript* kept = Registered().get(); kept && kept != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Registered() = engine::Ref<introScript>(this);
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
