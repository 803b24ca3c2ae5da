#pragma once
// Fades its panel in (canvas group alpha up to 1) every time it is enabled,
// and makes it transparent again when disabled. A new fade replaces one
// still running, from the alpha it had reached.

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"

class PanelRevealer : public engine::Component {
    ENGINE_COMPONENT("PanelRevealer")
public:
    engine::Ref<engine::ui::CanvasGroup> panelCanvasGroup;
    float revealDuration = 1;

    void StartReveal();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RevealPanel();

    engine::RoutineId reveal_ = 0;
};
