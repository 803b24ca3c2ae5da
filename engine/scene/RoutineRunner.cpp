/*
 * Two schedulers share one pattern here: entries sit in a vector under rising ids, and a pass
 * copies the ids it will handle, then looks each one up again at its turn. The second lookup
 * matters because a resumed routine or a called function may add or remove entries and move the
 * vector's storage. Each owner comes with its liveness block, which is read before the owner
 * pointer is used.
 */
#include "engine/scene/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {

RoutineRunner::~RoutineRunner() {
    StopEverything();
}

std::uint64_t RoutineRunner::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    std::uint64_t id = nextId_++;
    h.promise().ownerName = owner ? owner->Describe() : std::string();
    // The entry goes in before the first step, so that a Stop made from inside that step finds it
    // and can set its flag.
    running_.push_back({id, h, owner, owner ? owner->LivenessBlock() : nullptr});
    // The first step runs now, inside the call that started it.
    std::uint64_t outer = stepping_;
    // Starts can nest: when routine 3 starts routine 4, this becomes 4 and then goes back to 3, so
    // a later Stop(3) inside the same step is still deferred.
    stepping_ = id;
    h.resume();
    stepping_ = outer;
    auto it = std::find_if(running_.begin(), running_.end(), [id](auto& r) { return r.id == id; });
    // A routine that ends in its first step still returns its id; a later Stop with that id finds
    // no entry and does nothing.
    if (it != running_.end() && (h.promise().done || it->stopRequested)) {
        h.destroy();
        running_.erase(it);
        return id;
    }
    return id;
}

void RoutineRunner::Stop(std::uint64_t id) {
    auto it = std::find_if(running_.begin(), running_.end(), [id](auto& r) { return r.id == id; });
    if (it == running_.end()) return;
    // A coroutine frame may be destroyed only while suspended, so the one being stepped is just
    // flagged, and Start or Resume destroys it once control returns.
    if (it->id == stepping_) {
        it->stopRequested = true;  // ends after the current step
        return;
    }
    it->handle.destroy();
    running_.erase(it);
}

void RoutineRunner::StopAll(const Component* owner) {
    std::vector<std::uint64_t> ids;
    // Ids are gathered first because Stop erases from the vector being walked.
    for (auto& r : running_)
        if (r.owner == owner) ids.push_back(r.id);
    for (auto id : ids) Stop(id);
}

void RoutineRunner::StopEverything() {
    auto all = std::move(running_);
    running_.clear();
    for (auto& r : all) r.handle.destroy();
}

// Follows child links to the innermost unfinished routine, whose wait decides when the whole chain
// moves on.
Routine::Handle RoutineRunner::Leaf(Routine::Handle h) {
    while (h.promise().child && !h.promise().child.promise().done) h = h.promise().child;
    return h;
}

bool RoutineRunner::WaitOver(const Routine::Wait& w, ResumePhase phase) {
    if (w.phase != phase) return false;
    long now = phase == ResumePhase::FixedUpdate ? Time::fixedStepCount : Time::frameCount;
    // A routine suspended in frame 10 can resume from frame 11 on.
    if (w.suspendedFrame >= now) return false;  // never twice in one frame or step
    return !w.ready || w.ready();
}

bool RoutineRunner::Step(Routine::Handle root, ResumePhase phase) {
    Routine::Handle leaf = Leaf(root);
    if (!WaitOver(leaf.promise().wait, phase)) return true;
    leaf.resume();
    // A finished nested routine hands control back to its parent at once.
    while (leaf.promise().done && leaf != root) {
        Routine::Handle parent = leaf.promise().parent;
        // The link is cleared before the parent runs, since the parent's step destroys the child
        // and Leaf would otherwise follow a dead handle.
        parent.promise().child = {};
        parent.resume();  // its co_await ends and destroys the child
        leaf = parent;
    }
    return !root.promise().done;
}

void RoutineRunner::Resume(ResumePhase phase) {
    std::vector<std::uint64_t> ids;
    ids.reserve(running_.size());
    for (auto& r : running_) ids.push_back(r.id);
    // Routines started during this loop are not in the list; they had their first step in Start
    // and join at the next Resume.
    for (auto id : ids) {
        auto it =
            std::find_if(running_.begin(), running_.end(), [id](auto& r) { return r.id == id; });
        if (it == running_.end()) continue;
        // An inactive or disabled owner ends its routines rather than pausing them. Routines
        // without an owner skip this test.
        bool ownerGone = it->owner && (!it->ownerLife->alive || !it->owner->isActiveAndEnabled());
        if (ownerGone) {
            Stop(id);
            continue;
        }
        stepping_ = id;
        bool goesOn = Step(it->handle, phase);
        stepping_ = 0;
        // Step may have started routines, so look the entry up again.
        it = std::find_if(running_.begin(), running_.end(), [id](auto& r) { return r.id == id; });
        if (it != running_.end() && (!goesOn || it->stopRequested)) {
            it->handle.destroy();
            running_.erase(it);
        }
    }
}

void InvokeRunner::Add(Component* owner, const std::string& name, double delay, double rate,
                       std::function<void()> call) {
    entries_.push_back({nextId_++, owner, owner->LivenessBlock(), name, Time::time + delay, rate,
                        std::move(call)});
}

void InvokeRunner::Cancel(const Component* owner) {
    // Entries are only marked; the sweep at the end of Run removes them.
    for (auto& e : entries_)
        if (e.owner == owner) e.cancelled = true;
}

void InvokeRunner::Cancel(const Component* owner, const std::string& name) {
    for (auto& e : entries_)
        if (e.owner == owner && e.name == name) e.cancelled = true;
}

bool InvokeRunner::IsInvoking(const Component* owner, const std::string* name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.owner == owner && (!name || e.name == *name);
    });
}

void InvokeRunner::Run(double now) {
    std::vector<std::uint64_t> due;
    for (auto& e : entries_)
        if (!e.cancelled && e.due <= now) due.push_back(e.id);
    for (auto id : due) {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [id](auto& e) { return e.id == id; });
        if (it == entries_.end() || it->cancelled || !it->ownerLife->alive) continue;
        // The function is copied because the call may Add entries and move this one while it runs.
        auto call = it->call;
        Component* owner = it->owner;
        if (it->rate > 0) {
            // The next time counts from the planned time, not from now: due 2.0 with rate 0.5, run
            // at 2.1, gives 2.5. An entry several periods late still fires once per Run.
            it->due += it->rate;
        } else {
            it->cancelled = true;
        }
        World::SafeCall(owner, "Invoke", call);
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled || !e.ownerLife->alive; });
}

}  // namespace engine
