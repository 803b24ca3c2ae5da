#pragma once
// A transition curtain: plays the states of its animator ("Enter", then
// "Exit" after a while) and reports the end of its animation.

#include <functional>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "framework/popups/NavigationItem.h"

namespace engine {
class Animator;
}

namespace Quorlin::VarnoxFramework {

class CurtainObject : public NavigationItem {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.CurtainObject")

    // None: the first animator among its children.
    engine::Ref<engine::Animator> curtainAnimation;

    void RunAnimation(std::string_view stateName);
    // Plays "Enter", waits `seconds` of scene time, plays "Exit".
    void EnterExitOnTime(float seconds);
    // Bound to the animation's closing event.
    void AnimationEnded();
    void SetAnimationEndedCallback(std::function<void()> callback) {
        _animationEndedCallback = std::move(callback);
    }
    engine::Animator* CurtainAnimator() const { return curtainAnimation.get(); }

protected:
    void Start() override;

private:
    engine::Animator* FindAnimator();
    engine::Routine EnterExit(float seconds);

    std::function<void()> _animationEndedCallback;
};

}  // namespace Quorlin::VarnoxFramework
