/*
 * Start launches one coroutine that shifts the texture rectangle once a frame.
 */
#include "services/widgets/Scroller.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

void Scroller::Start() {
    if (!_img) {
        engine::Log::Error("_img es NULL :: Asignar en el inspector");
        return;
    }
    StartCoroutine(Scroll());
}

engine::Routine Scroller::Scroll() {
    // Fetched again after each wait, so a null image ends the loop.
    while (engine::ui::RawImage* image = _img.get()) {
        const float dt = static_cast<float>(engine::Time::deltaTime);
        // At _x = 0.5, a 0.02 s frame adds 0.01.
        image->uvRect.x += _x * dt;
        image->uvRect.y += _y * dt;
        co_await engine::NextFrame{};
    }
}
