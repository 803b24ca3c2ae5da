/*
 * Plays a curtain's animations by state name on an animator found among the object and its
 * children. A timed run plays "Enter", waits, then plays "Exit".
 */
#include "framework/popups/CurtainObject.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

namespace Quorlin::VarnoxFramework {

void CurtainObject::Start() {
    NavigationItem::Start();
    FindAnimator();
}

engine::Animator* CurtainObject::FindAnimator() {
    // Looked up on demand too, so RunAnimation also works before Start has run.
    if (!curtainAnimation)
        curtainAnimation =
            engine::Ref<engine::Animator>(gameObject()->GetComponentInChildren<engine::Animator>());
    return curtainAnimation.get();
}

void CurtainObject::RunAnimation(std::string_view stateName) {
    if (engine::Animator* animator = FindAnimator()) animator->Play(stateName);
}

void CurtainObject::EnterExitOnTime(float seconds) {
    StartCoroutine(EnterExit(seconds));
}

engine::Routine CurtainObject::EnterExit(float seconds) {
    RunAnimation("Enter");
    // The wait counts from the start of "Enter", so the seconds include that animation's own
    // length.
    co_await engine::WaitForSeconds(seconds);
    RunAnimation("Exit");
}

void CurtainObject::AnimationEnded() {
    if (_animationEndedCallback) _animationEndedCallback();
}

}  // namespace Quorlin::VarnoxFramework
