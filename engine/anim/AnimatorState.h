#pragma once
// One named state of an animator controller: how long a pass lasts, whether
// it loops, the events it calls at points of a pass, the behaviours attached
// to it, and an optional sampler that poses the object at a normalized time.
//
// Authored in code; every setter returns the state so a builder can chain:
//   controller.AddState("open", 0.25f).AddBehaviour<OpenLink>();

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"

namespace engine {

class Animator;

// A call at a normalized time of a state's pass (0 = start, 1 = end). It fires
// once each time a pass crosses that time.
struct AnimationEvent {
    float normalizedTime = 0;
    std::string functionName;  // for logs
    std::function<void(Animator&)> call;
};

using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    int fullPathHash = 0;
    std::string clipName;  // the state's own name unless set
    std::string tag;
    float length = 1;  // seconds per pass at speed 1
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEvent> events;
    // Called after every step with the pass's normalized time (0..1; the
    // fraction of the pass when looping).
    std::function<void(Animator&, float)> sampler;
    std::vector<BehaviourFactory> behaviours;

    AnimatorState& Loop(bool value = true) {
        loop = value;
        return *this;
    }
    AnimatorState& Speed(float value) {
        speed = value;
        return *this;
    }
    AnimatorState& Clip(std::string value) {
        clipName = std::move(value);
        return *this;
    }
    AnimatorState& Tag(std::string value) {
        tag = std::move(value);
        return *this;
    }
    AnimatorState& AddEvent(float time, std::function<void(Animator&)> call,
                            std::string functionName = {}) {
        events.push_back({time, std::move(functionName), std::move(call)});
        return *this;
    }
    AnimatorState& Sample(std::function<void(Animator&, float)> value) {
        sampler = std::move(value);
        return *this;
    }
    // Each animator using the controller gets its own T made from these arguments.
    template <class T, class... Args>
    AnimatorState& AddBehaviour(Args... args) {
        behaviours.push_back([args...]() -> std::unique_ptr<StateMachineBehaviour> {
            return std::make_unique<T>(args...);
        });
        return *this;
    }
};

}  // namespace engine
