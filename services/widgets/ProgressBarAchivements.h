#pragma once
// A fill bar with a "current/maximum" counter label, used by the achievement
// and daily-task rows. Rows set the maximum first, then the current value.

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "services/widgets/ProgressBar.h"

class ProgressBarAchivements : public ProgressBar {
    ENGINE_COMPONENT("ProgressBarAchivements")
public:
    engine::Ref<engine::ui::Text> progresoText;

    void SetProgresoMaximo(int progresoMaximo);
    void SetProgresoActual(int progresoActual);
    // Label: current, "/", maximum ("3/10").
    void ActualizarProgresoText();

protected:
    void Awake() override;
    void Start() override { ProgressBar::Start(); }
    void Update() override { ProgressBar::Update(); }
};
