#pragma once
// Sizes its own rect to what its content asks for (a list that grows with
// its rows, a label that grows with its text).

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutController.h"

namespace engine::ui {

class ContentSizeFitter : public Component, public ILayoutController {
    ENGINE_COMPONENT("engine.ui.ContentSizeFitter")
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    ContentSizeFitter();

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);
};

}  // namespace engine::ui
