#pragma once
// Two fingers pinching zoom the main camera: spreading them zooms in, closing
// them zooms out. While a macro plays, its two virtual fingers drive it;
// otherwise two real fingers do.

#include "engine/scene/Component.h"

namespace Quorlin::VarnoxFramework::ReplayInputsSystem {

class PanZoom : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.ReplayInputsSystem.PanZoom")

    // Limits of the main camera's orthographic size.
    float zoomOutMin = 1;
    float zoomOutMax = 8;

protected:
    void Update() override;
};

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
