/*
 * Holds one animator's parameter values in a list parallel to its controller's parameters:
 * position i in one belongs to position i in the other. Reset lays the slots out, so the
 * controller's parameters must be complete by then. Find, Holds and Consume turn a hash into a
 * position through the controller, then use the slot there.
 */
#include "engine/anim/AnimatorParameters.h"

#include "engine/core/Log.h"

namespace engine {

// The controller is kept as a plain pointer, so it must outlive its use here. Refilling the list
// invalidates pointers that Find returned earlier.
void AnimatorParameters::Reset(const AnimatorController* controller) {
    controller_ = controller;
    values_.clear();
    if (!controller) return;
    for (const auto& p : controller->parameters())
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
}

AnimatorParameters::Value* AnimatorParameters::Find(int hash, AnimatorControllerParameterType type,
                                                    std::string_view label,
                                                    const std::string& owner) {
    // Without a controller the lookup counts as a missing parameter.
    int index = controller_ ? controller_->FindParameter(hash) : -1;
    if (index < 0) {
        Log::Warning(owner + ": no animator parameter '" + std::string(label) + "'");
        return nullptr;
    }
    const auto& parameter = controller_->parameters()[index];
    // Bools and triggers share a field but not a type, so asking for a trigger as a bool gives
    // null.
    if (parameter.type != type) {
        Log::Warning(owner + ": animator parameter '" + parameter.name + "' is " +
                     ParameterTypeName(parameter.type) + ", not " + ParameterTypeName(type));
        return nullptr;
    }
    return &values_[index];
}

bool AnimatorParameters::Holds(const AnimatorCondition& condition) const {
    int index = controller_ ? controller_->FindParameter(condition.parameterHash) : -1;
    // A missing parameter fails the condition in every mode, even IfNot and NotEqual.
    if (index < 0) return false;
    const Value& v = values_[index];
    auto type = controller_->parameters()[index].type;
    // One number serves all modes: a set trigger reads as 1, so Greater with threshold 0 holds,
    // while an int of 3 fails Greater 3.
    double number = type == AnimatorControllerParameterType::Float ? v.f
                    : type == AnimatorControllerParameterType::Int ? v.i
                                                                   : (v.b ? 1 : 0);
    switch (condition.mode) {
        case AnimatorConditionMode::If:
            return number != 0;
        case AnimatorConditionMode::IfNot:
            return number == 0;
        case AnimatorConditionMode::Greater:
            return number > condition.threshold;
        case AnimatorConditionMode::Less:
            return number < condition.threshold;
        case AnimatorConditionMode::Equals:
            return number == condition.threshold;
        case AnimatorConditionMode::NotEqual:
            return number != condition.threshold;
    }
    return false;
}

void AnimatorParameters::Consume(const AnimatorTransition& transition) {
    if (!controller_) return;
    for (const auto& c : transition.conditions) {
        int index = controller_->FindParameter(c.parameterHash);
        // Bools keep their value; a trigger is cleared whichever mode tested it.
        if (index >= 0 &&
            controller_->parameters()[index].type == AnimatorControllerParameterType::Trigger)
            values_[index].b = false;
    }
}

}  // namespace engine
