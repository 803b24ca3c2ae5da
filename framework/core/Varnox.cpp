/*
 * Gives static access to the app root and the managers wired into it, and saves changed data when
 * the app may be about to stop. Awake registers the root when none is registered. Ads and
 * Initialized only read that registration, while the other accessors go through Instance, which
 * may search the scenes. Quit, pause and loss of focus all end in SaveIfDirty.
 */
#include "framework/core/Varnox.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "framework/core/VarnoxToolManager.h"
#include "framework/save/SaveController.h"
#include "framework/save/SaveManager.h"

namespace Quorlin::VarnoxFramework {

Varnox* Varnox::Instance() {
    if (Varnox* v = Registration::Get()) return v;
    Varnox* found = engine::Object::FindObjectOfType<Varnox>();
    // Registering the find spares later calls the search.
    if (found) Registration::Claim(found);
    return found;
}

// Doesn't search the scenes, so it gives null until a root is registered, even if one is present.
ToolAdsManager* Varnox::Ads() {
    Varnox* v = Registration::Get();
    return v ? v->adsManager.get() : nullptr;
}

bool Varnox::Initialized() {
    Varnox* v = Registration::Get();
    return v && v->initialized;
}

TimeManager::NTimeManager* Varnox::TimeManager() {
    Varnox* v = Instance();
    return v ? v->timeManager.get() : nullptr;
}

PopupNavigationController* Varnox::PopUp() {
    Varnox* v = Instance();
    return v ? v->popUpManager.get() : nullptr;
}

void Varnox::SetPopUp(engine::Ref<PopupNavigationController> controller) {
    if (Varnox* v = Instance()) v->popUpManager = std::move(controller);
}

VarnoxToolManager* Varnox::CheatsManager() {
    Varnox* v = Instance();
    return v ? v->cheatsManager.get() : nullptr;
}

void Varnox::InitManagers() {
    if (VarnoxToolManager* cheats = cheatsManager.get()) cheats->Init();
}

void Varnox::Awake() {
    if (Registration::Get()) return;  // a second root stays where it is, unregistered
    Registration::Claim(this);
    initialized = true;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void Varnox::Start() {
    // A missing version text logs an empty line and doesn't stop the start.
    engine::Log::Info(engine::Resources::LoadText("GameVersion").value_or(""));
    if (VarnoxToolManager* cheats = cheatsManager.get()) {
        cheats->Init();
    } else {
        engine::Log::Error("cheatsManager es NULL :: Asignar en el inspector");
    }
}

void Varnox::SaveIfDirty() {
    // Quit, pause and focus loss can follow one another; a call that finds nothing changed writes
    // nothing.
    if (SaveController::dirty) SaveManager::Serialize();
}

void Varnox::OnApplicationQuit() {
    SaveIfDirty();
}

void Varnox::OnApplicationPause(bool paused) {
    if (paused) SaveIfDirty();
}

void Varnox::OnApplicationFocus(bool focused) {
    if (!focused) SaveIfDirty();
}

}  // namespace Quorlin::VarnoxFramework
