#pragma once
// Scales its object for the way the screen is held, once, when created.

#include "engine/scene/Component.h"

namespace Quorlin::VarnoxFramework {

class ScaleRectTransformDependingScreenOrientation : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.ScaleRectTransformDependingScreenOrientation")

    float scaleLandscape = 1;
    float scalePortrait = 1;

protected:
    void Awake() override;
};

}  // namespace Quorlin::VarnoxFramework
