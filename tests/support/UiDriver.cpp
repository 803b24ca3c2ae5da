/*
 * Turns taps and drags into injected touches on finger 0, stepping the application after each
 * injection so the touch is processed before the next.
 */
#include "tests/support/UiDriver.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ControlMap.h"

namespace tofflins::test {

using engine::Vector2;

Vector2 ScreenCenterOf(engine::GameObject* object) {
    // Brings pending layout up to date, so the centre reflects changes made since the last frame.
    engine::ui::Canvas::ForceUpdateCanvases();
    return engine::ui::ControlMap::ScreenCentreOf(object);
}

void TapAt(engine::Application& app, Vector2 screen) {
    engine::Input::InjectTap(0, screen);
    app.StepFrames(1);
}

void TapObject(engine::Application& app, engine::GameObject* object) {
    TapAt(app, ScreenCenterOf(object));
}

void DragFromTo(engine::Application& app, Vector2 from, Vector2 to, int steps) {
    engine::Input::InjectTouch(0, from, engine::TouchPhase::Began);
    app.StepFrames(1);
    for (int i = 1; i <= steps; ++i) {
        // With 5 steps t runs 0.2, 0.4 to 1.0, so the last move lands on the target before
        // release.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        engine::Input::InjectTouch(0, from + (to - from) * t, engine::TouchPhase::Moved);
        app.StepFrames(1);
    }
    engine::Input::InjectTouch(0, to, engine::TouchPhase::Ended);
    app.StepFrames(1);
}

}  // namespace tofflins::test
