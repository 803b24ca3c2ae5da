/*
 * Builds up an animator's description by appending states, parameters and transitions to lists,
 * and finds states and parameters again by hash. Names become StateHash ids as entries are added,
 * so later lookups compare integers instead of text. FindState and FindParameter return list
 * positions, and since nothing here removes or reorders entries, a position once found stays
 * valid.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Put before a state's name to form its full path, so "open" is also found as "Base Layer.open".
const std::string kLayerPrefix = "Base Layer.";
}

const char* ParameterTypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float:
            return "float";
        case AnimatorControllerParameterType::Int:
            return "int";
        case AnimatorControllerParameterType::Bool:
            return "bool";
        case AnimatorControllerParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// The name is looked up before anything is appended. For a duplicate, the new length and loop are
// ignored, and setters chained on the result change the first state.
AnimatorState& AnimatorController::AddState(const std::string& name, float length, bool loop) {
    if (int existing = FindState(name); existing >= 0) {
        Log::Error("Animator controller '" + name_ + "' already has a state '" + name + "'");
        return states_[existing];
    }
    AnimatorState& state = states_.emplace_back();
    state.name = name;
    state.nameHash = StateHash(name);
    state.fullPathHash = StateHash(kLayerPrefix + name);
    state.clipName = name;
    // A pass needs some length, or normalized time would be undefined.
    state.length = length > 0 ? length : 1e-4f;
    state.loop = loop;
    return state;
}

// The state must have been added already, as the name is turned into a position here. An unknown
// name leaves the earlier default in place.
void AnimatorController::SetDefaultState(std::string_view name) {
    int index = FindState(name);
    if (index < 0) {
        Log::Error("Animator controller '" + name_ + "' has no state '" + std::string(name) + "'");
        return;
    }
    defaultState_ = index;
}

// The Add functions for each type end here, so the hash and the duplicate check are in one place.
// Names are unique across types: AddBool("open") after AddTrigger("open") is logged and the
// trigger stays.
void AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
    parameter.nameHash = StateHash(parameter.name);
    if (FindParameter(parameter.nameHash) >= 0) {
        Log::Error("Animator controller '" + name_ + "' already has a parameter '" +
                   parameter.name + "'");
        return;
    }
    parameters_.push_back(std::move(parameter));
}

void AnimatorController::AddTrigger(const std::string& name) {
    AddParameter({.name = name, .type = AnimatorControllerParameterType::Trigger});
}

void AnimatorController::AddBool(const std::string& name, bool defaultValue) {
    AddParameter(
        {.name = name, .type = AnimatorControllerParameterType::Bool, .defaultBool = defaultValue});
}

void AnimatorController::AddInt(const std::string& name, int defaultValue) {
    AddParameter(
        {.name = name, .type = AnimatorControllerParameterType::Int, .defaultInt = defaultValue});
}

void AnimatorController::AddFloat(const std::string& name, float defaultValue) {
    AddParameter({.name = name,
                  .type = AnimatorControllerParameterType::Float,
                  .defaultFloat = defaultValue});
}

// Both ends are stored as hashes and not looked up, so transitions can be written before their
// states. The destination's text is kept too, as a hash can't be turned back into a name.
AnimatorTransition& AnimatorController::AddTransition(const std::string& from,
                                                      const std::string& to) {
    AnimatorTransition& t = transitions_.emplace_back();
    t.sourceHash = StateHash(from);
    t.destinationHash = StateHash(to);
    t.destination = to;
    return t;
}

// The source hash stays 0 here; the flag is what marks the transition as leaving any state.
AnimatorTransition& AnimatorController::AddAnyStateTransition(const std::string& to) {
    AnimatorTransition& t = transitions_.emplace_back();
    t.fromAnyState = true;
    t.destinationHash = StateHash(to);
    t.destination = to;
    return t;
}

// Scans in the order of adding and returns the first match on either hash.
int AnimatorController::FindState(int hash) const {
    auto it = std::find_if(states_.begin(), states_.end(), [hash](const AnimatorState& s) {
        return s.nameHash == hash || s.fullPathHash == hash;
    });
    return it == states_.end() ? -1 : static_cast<int>(it - states_.begin());
}

int AnimatorController::FindParameter(int hash) const {
    auto it =
        std::find_if(parameters_.begin(), parameters_.end(),
                     [hash](const AnimatorControllerParameter& p) { return p.nameHash == hash; });
    return it == parameters_.end() ? -1 : static_cast<int>(it - parameters_.begin());
}

}  // namespace engine
