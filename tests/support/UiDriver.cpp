#include "tests/support/UiDriver.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace tofflins::test {

using engine::Vector2;

Vector2 ScreenCenterOf(engine::GameObject* object) {
    if (!object) return {};
    engine::ui::Canvas::ForceUpdateCanvases();
    auto* rt = object->GetComponent<engine::ui::RectTransform>();
    if (!rt) return {};
    auto c = rt->GetWorldCorners();
    engine::Vector3 centre = (c[0] + c[2]) / 2;
    const engine::Camera* camera = nullptr;
    for (engine::Transform* t = object->transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject()->GetComponent<engine::ui::Canvas>()) {
            camera = canvas->eventCamera();
            break;
        }
    return engine::ui::RectTransformUtility::WorldToScreenPoint(camera, centre);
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
        float t = static_cast<float>(i) / static_cast<float>(steps);
        engine::Input::InjectTouch(0, from + (to - from) * t, engine::TouchPhase::Moved);
        app.StepFrames(1);
    }
    engine::Input::InjectTouch(0, to, engine::TouchPhase::Ended);
    app.StepFrames(1);
}

}  // namespace tofflins::test
