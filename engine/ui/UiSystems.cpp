/*
 * Updates canvases before pointers are handled and again before drawing, since handlers run in
 * between can change the layout.
 */
#include "engine/ui/UiSystems.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

void UiSystems::RunInputPhase() {
    Canvas::ForceUpdateCanvases();
    if (EventSystem* system = EventSystem::current()) system->Process();
}

void UiSystems::RunRenderPhase() {
    Canvas::ForceUpdateCanvases();
}

}  // namespace engine::ui
