#include "engine/ui/UiSystems.h"

#include "engine/app/Application.h"
#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"
#include "engine/threads/MainThreadQueue.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

namespace {
Application*& InstalledFor() {
    static Application* app = nullptr;
    static bool registered = RegisterStaticReset([] { app = nullptr; });
    (void)registered;
    return app;
}
}  // namespace

void UiSystems::EnsureInstalled() {
    Input::EnsureInstalled();  // first, so the input step runs before the UI reads it
    Application* app = Application::Current();
    if (!app || InstalledFor() == app) return;
    InstalledFor() = app;
    app->mainThread().Post([app] {
        app->AddSystem(FramePhase::Input, [] { UiSystems::RunInputPhase(); });
        app->AddSystem(FramePhase::Render, [] { UiSystems::RunRenderPhase(); });
    });
}

void UiSystems::RunInputPhase() {
    Canvas::ForceUpdateCanvases();
    if (EventSystem* system = EventSystem::current()) system->Process();
}

void UiSystems::RunRenderPhase() {
    Canvas::ForceUpdateCanvases();
}

}  // namespace engine::ui
