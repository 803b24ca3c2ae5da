#pragma once
// The parameter values of one animator, laid out as its controller lists them.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

class AnimatorParameters {
public:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;  // bools and triggers
    };

    // Back to the controller's defaults (no controller: no parameters).
    void Reset(const AnimatorController* controller);

    // The slot of the parameter with this hash and type. A missing parameter
    // or one of another type is logged for `owner` and gives none.
    Value* Find(int hash, AnimatorControllerParameterType type, std::string_view label,
                const std::string& owner);

    bool Holds(const AnimatorCondition& condition) const;
    // Clears the triggers a taken transition tested.
    void Consume(const AnimatorTransition& transition);

private:
    const AnimatorController* controller_ = nullptr;
    std::vector<Value> values_;
};

}  // namespace engine
