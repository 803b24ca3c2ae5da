#pragma once
// The animator of the scenes' loading panel: "Hidden" (the default),
// "Appearing" (fades the panel in, then "Shown") and "Disapearing" (fades it
// out, then "Hidden"), each played by the trigger of its name. The fades
// drive the panel's canvas group when it has one.

#include <memory>

#include "engine/anim/AnimatorController.h"

std::shared_ptr<engine::AnimatorController> MakeLoadingPanelAnimatorController(
    float fadeSeconds = 0.5f);
