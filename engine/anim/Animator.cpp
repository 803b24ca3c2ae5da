/*
 * Drives a single-layer state machine. Evaluate applies a waiting Play, enters the state if that
 * is still due, moves time on, fires events, samples, runs the update hooks and then takes at most
 * one transition. Hooks, events and samplers can call back into the animator, so Reset and
 * OnDisable raise generation_, and a step that sees it change stops, since the state it worked on
 * may be gone. Play just records a request for the next Evaluate, and the parameter setters feed
 * the conditions that transitions test.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    behaviours_.clear();
    warnedMissing_.clear();
    if (controller_) {
        // Each animator gets its own behaviour objects from the factories. They are stored with
        // their state's index, in state order and then in listed order, and RunBehaviours calls
        // them in that order.
        for (int i = 0; i < controller_->stateCount(); ++i)
            for (const auto& make : controller_->state(i).behaviours)
                if (auto b = make()) behaviours_.emplace_back(i, std::move(b));
    }
    Reset();
}

void Animator::Awake() {
    AnimatorSystem::Track(this);
}

void Animator::OnEnable() {
    // A state kept through a disable still has its index in current_ and carries on without a
    // restart.
    if (controller_ && current_ < 0) Reset();
}

void Animator::OnDisable() {
    ++generation_;  // a step that disabled us stops there
    if (!keepAnimatorStateOnDisable) Reset();
}

// Returns to the default state without running OnStateExit. With entered_ false, the next Evaluate
// enters that state and runs OnStateEnter. A waiting Play is dropped, and without a controller
// current_ is -1, which makes Evaluate do nothing.
void Animator::Reset() {
    ++generation_;
    current_ = controller_ ? controller_->defaultState() : -1;
    time_ = 0;
    entered_ = false;
    fromStart_ = false;
    pending_.reset();
    parameters_.Reset(controller_.get());
}

std::string Animator::HashLabel(int id) {
    return "#" + NumberText::FormatInt(id);
}

bool Animator::Accepts(const char* operation, std::string_view what) {
    if (!controller_) {
        Log::Warning(Describe() + " has no controller; " + operation + "(" + std::string(what) +
                     ") ignored");
        return false;
    }
    // Play and the parameter setters are dropped, not queued, while the component is inactive. The
    // getters do not come through here and still answer.
    if (!isActiveAndEnabled()) {
        Log::Warning(Describe() + " is not active; " + operation + "(" + std::string(what) +
                     ") ignored");
        return false;
    }
    return true;
}

// ---- playing ----

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    PlayState(StateHash(stateName), stateName, layer, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    PlayState(stateNameHash, HashLabel(stateNameHash), layer, normalizedTime);
}

void Animator::PlayState(int hash, std::string_view label, int layer, float normalizedTime) {
    if (!Accepts("Play", label)) return;
    // Both -1 and 0 stand for the one layer there is.
    if (layer != -1 && layer != 0) {
        Log::Warning(Describe() + ": invalid animator layer " + NumberText::FormatInt(layer));
        return;
    }
    int state = controller_->FindState(hash);
    if (state < 0) {
        Log::Warning(Describe() + ": no animator state '" + std::string(label) + "'");
        return;
    }
    // A second Play before the next Evaluate replaces the first.
    pending_ = Pending{state, normalizedTime};
}

void Animator::Evaluate(double deltaTime) {
    if (!controller_ || current_ < 0) return;
    const unsigned pass = generation_;
    if (!ApplyPending()) return;
    // After a Reset the state is chosen but not entered, so its enter hooks run here, before any
    // time passes.
    if (!entered_ && !SwitchTo(current_, static_cast<float>(NormalizedTime()))) return;
    double from = NormalizedTime();
    if (!Advance(deltaTime)) return;
    // A transition taken here enters its target in this same step, but the target's time first
    // moves in the next Evaluate.
    if (generation_ == pass) TryTransitions(from, NormalizedTime());
}

bool Animator::ApplyPending() {
    if (!pending_) return true;
    Pending p = *pending_;
    pending_.reset();
    // Negative infinity means that no start time was asked for: a state already playing then goes
    // on undisturbed, and another one starts at 0. With a finite time, even the current state is
    // left and entered again.
    bool keep = std::isinf(p.normalizedTime) && p.normalizedTime < 0;
    if (keep && p.state == current_ && entered_) return true;
    return SwitchTo(p.state, keep ? 0.f : p.normalizedTime);
}

// Leaves the current state (when it was entered) and enters `state`. False
// when a hook reset the animator, so the caller's step ends.
bool Animator::SwitchTo(int state, float normalizedTime) {
    const unsigned pass = generation_;
    // Runs while current_ is still the old state, so the exit hooks see the time at which it was
    // left.
    if (entered_ && !RunBehaviours(current_, Hook::Exit)) return false;
    if (generation_ != pass) return false;
    current_ = state;
    // Converts a share of the state into seconds: 0.25 of a state 2 seconds long gives 0.5.
    // Negative starts count as 0.
    time_ = std::max(0.f, normalizedTime) * controller_->state(state).length;
    entered_ = true;
    // Makes the first step include its own starting point, so an event placed exactly there still
    // fires.
    fromStart_ = true;
    return RunBehaviours(state, Hook::Enter);
}

double Animator::NormalizedTime() const {
    if (current_ < 0) return 0;
    // The whole part counts finished passes: 5 seconds into a state of 2 seconds gives 2.5,
    // halfway through the third pass.
    return time_ / controller_->state(current_).length;
}

bool Animator::Advance(double deltaTime) {
    const unsigned pass = generation_;
    const AnimatorState& s = controller_->state(current_);
    double from = NormalizedTime();
    // Both speeds multiply: a step of 0.1 at speeds 2 and 0.5 adds 0.1 seconds. A negative product
    // runs time backwards, down to 0 at the lowest.
    time_ = std::max(0.0, time_ + deltaTime * speed * s.speed);
    double to = NormalizedTime();
    bool fromStart = std::exchange(fromStart_, false);
    // Events go first, then the samplers, then the update hooks, all for the same new time.
    if (!FireEvents(from, to, fromStart)) return false;
    Sample(to);
    if (generation_ != pass) return false;
    return RunBehaviours(current_, Hook::Update);
}

// ---- events and samplers ----

namespace {
// Whether a pass crossed `at` between `from` (exclusive unless fromStart) and `to`.
bool Crossed(double at, double from, double to, bool fromStart, bool loop) {
    // Without a loop the event must lie after `from` and no later than `to`; the first step also
    // takes one exactly at `from`. When time runs backwards neither this test nor the looping one
    // succeeds.
    if (!loop) return (at > from || (fromStart && at >= from)) && at <= to;
    // In a loop the event recurs at `at` plus each whole number, and `first` is the earliest such
    // number still ahead. For `at` 0.25 and a step from 0.9 to 1.3, first is 1 and floor(1.05) is
    // 1, so it fires; a step ending at 1.2 gives floor(0.95), which is 0, and it does not.
    double first = fromStart ? std::ceil(from - at) : std::floor(from - at) + 1;
    return std::max(first, 0.0) <= std::floor(to - at);
}
}  // namespace

bool Animator::FireEvents(double from, double to, bool fromStart) {
    const AnimatorState& s = controller_->state(current_);
    // A frame fires each event at most once, even when it spans several passes.
    for (const auto& e : s.events)
        if (Crossed(e.normalizedTime, from, to, fromStart, s.loop) && !FireEvent(e)) return false;
    // Iterates over a copy, as a fired event may call AddEvent and make the original list
    // reallocate.
    auto objectEvents = objectEvents_;
    for (const auto& oe : objectEvents)
        if (oe.stateHash == s.nameHash &&
            Crossed(oe.event.normalizedTime, from, to, fromStart, s.loop) && !FireEvent(oe.event))
            return false;
    return true;
}

bool Animator::FireEvent(const AnimationEvent& event) {
    if (!event.call) return true;
    const unsigned pass = generation_;
    World::SafeCall(this,
                    event.functionName.empty() ? "AnimationEvent" : event.functionName.c_str(),
                    [&] { event.call(*this); });
    // False tells FireEvents that the callback reset or disabled the animator, and the remaining
    // events are skipped.
    return generation_ == pass;
}

void Animator::Sample(double normalizedTime) {
    const AnimatorState& s = controller_->state(current_);
    // A loop samples the fraction, so 2.25 becomes 0.25 and exactly 1 becomes 0; other states hold
    // at 1 once they are over.
    double t = s.loop ? normalizedTime - std::floor(normalizedTime) : std::min(normalizedTime, 1.0);
    float at = static_cast<float>(t);
    const unsigned pass = generation_;
    if (s.sampler) World::SafeCall(this, "Sample", [&] { s.sampler(*this, at); });
    for (const auto& entry : objectSamplers_) {
        if (generation_ != pass) return;
        const auto& sampler = entry.second;
        if (entry.first == s.nameHash && sampler)
            World::SafeCall(this, "Sample", [&] { sampler(at); });
    }
}

// The event is tied to the hash of the state's name and not to a controller, so it can be added
// before SetController and stays when the controller changes.
void Animator::AddEvent(std::string_view stateName, float normalizedTime,
                        std::function<void()> call, std::string functionName) {
    auto wrapped = [call = std::move(call)](Animator&) {
        if (call) call();
    };
    objectEvents_.push_back(
        {StateHash(stateName), {normalizedTime, std::move(functionName), std::move(wrapped)}});
}

void Animator::SetSampler(std::string_view stateName, std::function<void(float)> sampler) {
    int hash = StateHash(stateName);
    // A state has one sampler from here, and a new one replaces it. An empty function switches it
    // off, as Sample skips empty entries.
    std::erase_if(objectSamplers_, [hash](const auto& s) { return s.first == hash; });
    objectSamplers_.emplace_back(hash, std::move(sampler));
}

// ---- transitions ----

void Animator::TryTransitions(double from, double to) {
    const AnimatorTransition* chosen = nullptr;
    // The first round looks at the any-state transitions and the second at the others, so
    // any-state ones win. Within a round the first ready one in the controller's order is taken.
    for (int anyState = 1; anyState >= 0 && !chosen; --anyState)
        for (const auto& t : controller_->transitions())
            if (t.fromAnyState == (anyState == 1) && Ready(t, from, to)) {
                chosen = &t;
                break;
            }
    if (!chosen) return;
    // Called for the chosen transition alone and before the switch, so the exit and enter hooks
    // see the parameters as Consume leaves them.
    parameters_.Consume(*chosen);
    SwitchTo(controller_->FindState(chosen->destinationHash), chosen->offset);
}

bool Animator::Ready(const AnimatorTransition& t, double from, double to) {
    const AnimatorState& s = controller_->state(current_);
    if (!t.fromAnyState && t.sourceHash != s.nameHash && t.sourceHash != s.fullPathHash)
        return false;
    if (!t.hasExitTime && t.conditions.empty()) return false;  // nothing would ever hold it back
    // In a loop, an exit time below 1 comes round in every pass. For 0.75, a step from 1.6 to 2.1
    // ends at fraction 0.1, but floor(1.35) is greater than floor(0.85), so the point was crossed.
    // A step from 2.0 to 2.1 gives 1 both times and must wait. In other cases the exit time is
    // passed once and stays reached.
    if (t.hasExitTime) {
        bool reached =
            s.loop && t.exitTime < 1
                ? to >= t.exitTime && (to - std::floor(to) >= t.exitTime ||
                                       std::floor(to - t.exitTime) > std::floor(from - t.exitTime))
                : to >= t.exitTime;
        if (!reached) return false;
    }
    for (const auto& c : t.conditions)
        if (!parameters_.Holds(c)) return false;
    int destination = controller_->FindState(t.destinationHash);
    if (destination < 0) {
        // Transitions are tested again at each step, so each missing target is remembered and
        // warned about once until SetController clears the list.
        if (std::find(warnedMissing_.begin(), warnedMissing_.end(), t.destinationHash) ==
            warnedMissing_.end()) {
            warnedMissing_.push_back(t.destinationHash);
            Log::Warning(Describe() + ": transition to missing state '" + t.destination + "'");
        }
        return false;
    }
    // Without this an any-state transition whose conditions keep holding would enter its own
    // target again at every step.
    return !(t.fromAnyState && !t.canTransitionToSelf && destination == current_);
}

// ---- behaviours ----

bool Animator::RunBehaviours(int state, Hook hook) {
    const unsigned pass = generation_;
    AnimatorStateInfo info = InfoFor(state);
    // Indexed by the value of Hook, so the names must keep the order of that enum.
    static constexpr const char* kNames[] = {"OnStateEnter", "OnStateUpdate", "OnStateExit"};
    // The targets are gathered before any hook runs. A hook that changes the controller destroys
    // the behaviours behind these pointers, but it also raises generation_, which ends the loop
    // below before the next one is used.
    std::vector<StateMachineBehaviour*> targets;
    for (const auto& [s, b] : behaviours_)
        if (s == state) targets.push_back(b.get());
    for (StateMachineBehaviour* b : targets) {
        World::SafeCall(this, kNames[static_cast<int>(hook)], [&] {
            if (hook == Hook::Enter) b->OnStateEnter(*this, info, 0);
            if (hook == Hook::Update) b->OnStateUpdate(*this, info, 0);
            if (hook == Hook::Exit) b->OnStateExit(*this, info, 0);
        });
        if (generation_ != pass) return false;
    }
    return true;
}

// ---- queries ----

AnimatorStateInfo Animator::InfoFor(int state) const {
    AnimatorStateInfo info;
    if (!controller_ || state < 0) return info;
    const AnimatorState& s = controller_->state(state);
    info.shortNameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    info.tagHash = s.tag.empty() ? 0 : StateHash(s.tag);
    // A state other than the current one has no time of its own and reports 0.
    info.normalizedTime = state == current_ ? static_cast<float>(NormalizedTime()) : 0.f;
    info.speed = s.speed;
    // The length is the playing time at the state's own speed: 2 seconds at speed 2 or -2 gives 1.
    // The animator's overall speed is left out, and a speed of 0 keeps the plain length to avoid a
    // division by zero.
    info.length = s.speed != 0 ? s.length / std::abs(s.speed) : s.length;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    // Unlike Play, the queries do not take -1 as the layer.
    if (layer != 0) {
        Log::Warning(Describe() + ": invalid animator layer " + NumberText::FormatInt(layer));
        return {};
    }
    return InfoFor(current_);
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (layer != 0) {
        Log::Warning(Describe() + ": invalid animator layer " + NumberText::FormatInt(layer));
        return {};
    }
    if (!controller_ || current_ < 0) return {};
    const AnimatorState& s = controller_->state(current_);
    if (s.clipName.empty()) return {};
    return {AnimatorClipInfo{{s.clipName, s.length}, 1.f}};
}

bool Animator::HasState(int layer, int stateId) const {
    return layer == 0 && controller_ && controller_->FindState(stateId) >= 0;
}

// ---- parameters ----

AnimatorParameters::Value* Animator::Writable(int id, AnimatorControllerParameterType type,
                                              std::string_view label, const char* operation) {
    // Null means the write was refused, and the setters then change nothing.
    if (!Accepts(operation, label)) return nullptr;
    return parameters_.Find(id, type, label, Describe());
}

void Animator::SetTrigger(int id, std::string_view label) {
    if (auto* v = Writable(id, AnimatorControllerParameterType::Trigger, label, "SetTrigger"))
        v->b = true;
}

void Animator::ResetTrigger(int id, std::string_view label) {
    if (auto* v = Writable(id, AnimatorControllerParameterType::Trigger, label, "ResetTrigger"))
        v->b = false;
}

void Animator::SetBool(int id, std::string_view label, bool value) {
    if (auto* v = Writable(id, AnimatorControllerParameterType::Bool, label, "SetBool"))
        v->b = value;
}

void Animator::SetInteger(int id, std::string_view label, int value) {
    if (auto* v = Writable(id, AnimatorControllerParameterType::Int, label, "SetInteger"))
        v->i = value;
}

void Animator::SetFloat(int id, std::string_view label, float value) {
    if (auto* v = Writable(id, AnimatorControllerParameterType::Float, label, "SetFloat"))
        v->f = value;
}

bool Animator::GetBool(int id, std::string_view label) {
    auto* v = parameters_.Find(id, AnimatorControllerParameterType::Bool, label, Describe());
    // A parameter that Find does not return reads as false here, and as 0 in the number getters.
    return v && v->b;
}

int Animator::GetInteger(int id, std::string_view label) {
    auto* v = parameters_.Find(id, AnimatorControllerParameterType::Int, label, Describe());
    return v ? v->i : 0;
}

float Animator::GetFloat(int id, std::string_view label) {
    auto* v = parameters_.Find(id, AnimatorControllerParameterType::Float, label, Describe());
    return v ? v->f : 0.f;
}

}  // namespace engine
