#pragma once
// Places and scales its object for the way the screen is held, once, when created.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Quorlin::VarnoxFramework {

class ChangeTransformDependingScreenOrientation : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.ChangeTransformDependingScreenOrientation")

    float scaleLandscape = 1;
    float scalePortrait = 1;
    engine::Vector3 positionLandscape;
    engine::Vector3 positionPortrait;

protected:
    void Awake() override;
};

}  // namespace Quorlin::VarnoxFramework
