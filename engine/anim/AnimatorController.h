#pragma once
// The description an Animator plays: named states, parameters and the
// transitions between states, authored in code by the scene and prefab
// builders. Several animators may share one controller; each keeps its own
// current state, parameter values and behaviour instances.
//
// The first state added is the default state unless SetDefaultState says
// otherwise. States and transitions are kept in deques, so the references
// the Add functions return stay valid while more are added.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorControllerParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"

namespace engine {

class AnimatorController {
public:
    explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // A second state with the same name is refused (logged); the first is returned.
    AnimatorState& AddState(const std::string& name, float length = 1, bool loop = false);
    void SetDefaultState(std::string_view name);

    void AddTrigger(const std::string& name);
    void AddBool(const std::string& name, bool defaultValue = false);
    void AddInt(const std::string& name, int defaultValue = 0);
    void AddFloat(const std::string& name, float defaultValue = 0);

    // A transition naming a state that does not exist (yet) is kept; it is
    // skipped, with a warning, when it would be taken.
    AnimatorTransition& AddTransition(const std::string& from, const std::string& to);
    AnimatorTransition& AddAnyStateTransition(const std::string& to);

    // By short name hash or full path hash; -1 when there is none.
    int FindState(int hash) const;
    int FindState(std::string_view name) const { return FindState(StateHash(name)); }
    int defaultState() const { return states_.empty() ? -1 : defaultState_; }
    const AnimatorState& state(int index) const { return states_[index]; }
    int stateCount() const { return static_cast<int>(states_.size()); }

    int FindParameter(int hash) const;  // -1 when there is none
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::deque<AnimatorTransition>& transitions() const { return transitions_; }

private:
    void AddParameter(AnimatorControllerParameter parameter);

    std::string name_;
    std::deque<AnimatorState> states_;
    std::vector<AnimatorControllerParameter> parameters_;
    std::deque<AnimatorTransition> transitions_;
    int defaultState_ = 0;
};

}  // namespace engine
