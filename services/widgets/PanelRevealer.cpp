/*
 * Fades a panel in through its canvas group. Enabling fetches the group and starts the coroutine,
 * which steps the alpha by frame time; disabling sets the alpha to 0, so the next fade starts from
 * transparent.
 */
#include "services/widgets/PanelRevealer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

void PanelRevealer::OnEnable() {
    panelCanvasGroup =
        engine::Ref<engine::ui::CanvasGroup>(GetComponent<engine::ui::CanvasGroup>());
    // Must follow the lookup above, because StartReveal gives up without a canvas group.
    StartReveal();
}

void PanelRevealer::OnDisable() {
    if (engine::ui::CanvasGroup* group = panelCanvasGroup.get()) group->alpha = 0;
}

void PanelRevealer::StartReveal() {
    if (!panelCanvasGroup) {
        engine::Log::Error("panelCanvasGroup es NULL :: falta el CanvasGroup en " + name());
        return;
    }
    // Two fades writing the same alpha would flicker; the newer one carries on.
    if (reveal_ != 0) StopCoroutine(reveal_);
    reveal_ = StartCoroutine(RevealPanel());
}

engine::Routine PanelRevealer::RevealPanel() {
    double elapsed = 0;
    // Starting from the current alpha avoids a jump when a fade is replaced. From 0.4 with a
    // duration of 1, half a second gives 0.4 + 0.5 * 0.6 = 0.7.
    const float start = panelCanvasGroup->alpha;
    constexpr float kTarget = 1;
    while (elapsed < revealDuration) {
        elapsed += engine::Time::deltaTime;
        float t = std::clamp(static_cast<float>(elapsed / revealDuration), 0.0f, 1.0f);
        if (engine::ui::CanvasGroup* group = panelCanvasGroup.get())
            group->alpha = start + t * (kTarget - start);
        co_await engine::NextFrame{};
    }
    // Also covers a duration of zero or less, where the loop never runs and the panel shows at
    // once.
    if (engine::ui::CanvasGroup* group = panelCanvasGroup.get()) group->alpha = kTarget;
}
