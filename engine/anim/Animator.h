#pragma once
// Plays an AnimatorController on its object: one layer (0), a current state
// whose normalized time grows by the frame's delta times the speeds, the
// transitions the parameters allow, the events and state behaviours of the
// states it passes through. Advanced by the engine once a frame after
// LateUpdate (the Animation phase), or by hand with Evaluate.
//
// Play takes effect at the next step, as state hooks run there; the current
// state info still shows the old state until then. While the object is
// inactive or the component disabled nothing advances and Play and the
// parameter setters are ignored (logged); on disable the animator goes back
// to its default state and parameter values unless keepAnimatorStateOnDisable.

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
    ENGINE_COMPONENT("engine.Animator")

public:
    // Play's default time: keep going when already in that state, else start at 0.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    static int StringToHash(std::string_view name) { return StateHash(name); }

    // Starts over in the controller's default state with its default values.
    void SetController(std::shared_ptr<AnimatorController> controller);
    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }

    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;

    // layer -1 or 0 (the only layer).
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime);

    void SetTrigger(std::string_view name) { SetTrigger(StateHash(name), name); }
    void SetTrigger(int id) { SetTrigger(id, HashLabel(id)); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StateHash(name), name); }
    void ResetTrigger(int id) { ResetTrigger(id, HashLabel(id)); }
    void SetBool(std::string_view name, bool value) { SetBool(StateHash(name), name, value); }
    void SetBool(int id, bool value) { SetBool(id, HashLabel(id), value); }
    void SetInteger(std::string_view name, int value) { SetInteger(StateHash(name), name, value); }
    void SetInteger(int id, int value) { SetInteger(id, HashLabel(id), value); }
    void SetFloat(std::string_view name, float value) { SetFloat(StateHash(name), name, value); }
    void SetFloat(int id, float value) { SetFloat(id, HashLabel(id), value); }
    bool GetBool(std::string_view name) { return GetBool(StateHash(name), name); }
    bool GetBool(int id) { return GetBool(id, HashLabel(id)); }
    int GetInteger(std::string_view name) { return GetInteger(StateHash(name), name); }
    int GetInteger(int id) { return GetInteger(id, HashLabel(id)); }
    float GetFloat(std::string_view name) { return GetFloat(StateHash(name), name); }
    float GetFloat(int id) { return GetFloat(id, HashLabel(id)); }

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    bool HasState(int layer, int stateId) const;
    bool IsInTransition(int /*layer*/) const { return false; }  // blends are instant
    int layerCount() const { return controller_ ? 1 : 0; }

    // This animator's behaviour instances, in state order.
    template <class T>
    std::vector<T*> GetBehaviours() const;
    template <class T>
    T* GetBehaviour() const;

    // Per-object additions to a state (the controller may be shared).
    void AddEvent(std::string_view stateName, float normalizedTime, std::function<void()> call,
                  std::string functionName = {});
    void SetSampler(std::string_view stateName, std::function<void(float)> sampler);

    void Rebind() { Reset(); }
    // One step of `deltaTime` seconds, now.
    void Evaluate(double deltaTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pending {
        int state;
        float normalizedTime;
    };
    struct ObjectEvent {
        int stateHash;
        AnimationEvent event;
    };

    static std::string HashLabel(int id);
    void PlayState(int hash, std::string_view label, int layer, float normalizedTime);
    void SetTrigger(int id, std::string_view label);
    void ResetTrigger(int id, std::string_view label);
    void SetBool(int id, std::string_view label, bool value);
    void SetInteger(int id, std::string_view label, int value);
    void SetFloat(int id, std::string_view label, float value);
    bool GetBool(int id, std::string_view label);
    int GetInteger(int id, std::string_view label);
    float GetFloat(int id, std::string_view label);
    AnimatorParameters::Value* Writable(int id, AnimatorControllerParameterType type,
                                        std::string_view label, const char* operation);
    bool Accepts(const char* operation, std::string_view what);

    void Reset();
    double NormalizedTime() const;
    bool SwitchTo(int state, float normalizedTime);
    bool ApplyPending();
    bool Advance(double deltaTime);
    bool FireEvents(double from, double to, bool fromStart);
    bool FireEvent(const AnimationEvent& event);
    void Sample(double normalizedTime);
    void TryTransitions(double from, double to);
    bool Ready(const AnimatorTransition& transition, double from, double to);
    enum class Hook { Enter, Update, Exit };
    bool RunBehaviours(int state, Hook hook);
    AnimatorStateInfo InfoFor(int state) const;

    std::shared_ptr<AnimatorController> controller_;
    AnimatorParameters parameters_;
    std::vector<std::pair<int, std::unique_ptr<StateMachineBehaviour>>> behaviours_;
    std::vector<ObjectEvent> objectEvents_;
    std::vector<std::pair<int, std::function<void(float)>>> objectSamplers_;
    std::vector<int> warnedMissing_;
    std::optional<Pending> pending_;
    int current_ = -1;
    double time_ = 0;          // seconds into the current state, at speed 1
    bool entered_ = false;     // the current state's enter hooks have run
    bool fromStart_ = false;   // the next step also fires events at the start time
    unsigned generation_ = 0;  // bumped by a reset, so a step that caused one ends there
};

template <class T>
std::vector<T*> Animator::GetBehaviours() const {
    std::vector<T*> out;
    for (const auto& [state, behaviour] : behaviours_)
        if (auto* t = dynamic_cast<T*>(behaviour.get())) out.push_back(t);
    return out;
}

template <class T>
T* Animator::GetBehaviour() const {
    auto all = GetBehaviours<T>();
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
