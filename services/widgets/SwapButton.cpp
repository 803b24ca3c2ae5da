/*
 * Each press runs a coroutine that shows sp2, waits, then restores sp1; its id stays in actual for
 * the next press.
 */
#include "services/widgets/SwapButton.h"

#include "engine/core/Log.h"

void SwapButton::SwapSprite() {
    if (!TargeImage) {
        engine::Log::Error("TargeImage es NULL :: Asignar en el inspector");
        return;
    }
    if (actual != 0) {
        // The old flash must stop first, or its pending Show(sp1) would cut the new one short.
        StopCoroutine(actual);
        Show(sp1);
    }
    actual = StartCoroutine(Flash());
}

engine::Routine SwapButton::Flash() {
    Show(sp2);
    co_await engine::NextFrame{};
    co_await engine::WaitForSeconds(kFlashSeconds);
    Show(sp1);
}

void SwapButton::Show(const engine::ui::SpritePtr& sprite) {
    if (engine::ui::Image* image = TargeImage.get()) image->sprite = sprite;
}
