#pragma once
// Attached to an animator state: once the state is entered, its object is
// destroyed after one pass of the state.

#include "engine/anim/StateMachineBehaviour.h"

class DestroyAnimation : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                      int layerIndex) override;
};
