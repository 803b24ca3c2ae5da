#pragma once
// Called by an event on the last frame of an animation: switches the listed
// objects on, then the others off, and removes its own object.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Quorlin::VarnoxFramework {

class AnimationEnd : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.AnimationEnd")

    std::vector<engine::Ref<engine::GameObject>> turnOnOnEnd;
    std::vector<engine::Ref<engine::GameObject>> turnOffOnEnd;

    void AnimationHasEnded();
};

}  // namespace Quorlin::VarnoxFramework
