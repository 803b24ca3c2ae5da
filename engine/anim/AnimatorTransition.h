#pragma once
// A way out of a state (or out of any state) into another: taken on the first
// animator step where every condition holds and, with an exit time, the pass
// has reached it. Triggers it tests are used up when it is taken. Blends are
// instant: `duration` is kept for the record only.

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/StateHash.h"

namespace engine {

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    std::string parameter;
    int parameterHash = 0;
};

struct AnimatorTransition {
    bool fromAnyState = false;
    int sourceHash = 0;
    int destinationHash = 0;
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    float offset = 0;  // normalized time the destination starts at
    bool canTransitionToSelf = true;

    AnimatorTransition& AddCondition(AnimatorConditionMode mode, float threshold,
                                     std::string parameter) {
        int hash = StateHash(parameter);
        conditions.push_back({mode, threshold, std::move(parameter), hash});
        return *this;
    }
    // Shorthand for a trigger or a bool that must be set.
    AnimatorTransition& When(std::string parameter) {
        return AddCondition(AnimatorConditionMode::If, 0, std::move(parameter));
    }
    AnimatorTransition& ExitTime(float normalizedTime) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
    AnimatorTransition& Offset(float normalizedTime) {
        offset = normalizedTime;
        return *this;
    }
    AnimatorTransition& ToSelf(bool allowed) {
        canTransitionToSelf = allowed;
        return *this;
    }
};

}  // namespace engine
