/*
 * Finger events wait in a queue until NewFrame replays them, in arrival order, against the list of
 * current touches. Apply either changes a touch or refuses the event, and refused events form the
 * queue for the following frame. Both lists are plain members without a lock.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace engine {

void TouchTracker::Queue(int fingerId, Kind kind, Vector2 position) {
    queue_.push_back({fingerId, kind, position});
}

Touch* TouchTracker::Find(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// A lifted finger stays listed for its last frame, so the phase has to be checked too. A press
// still in the queue does not count as down.
bool TouchTracker::IsDown(int fingerId) const {
    return std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) {
        return t.fingerId == fingerId && t.phase != TouchPhase::Ended &&
               t.phase != TouchPhase::Canceled;
    });
}

bool TouchTracker::Apply(const Pending& e, float deltaTime) {
    Touch* t = Find(e.fingerId);
    if (e.kind == Kind::Press && !t) {
        Touch fresh;
        fresh.fingerId = e.fingerId;
        fresh.position = fresh.rawPosition = e.position;
        fresh.phase = TouchPhase::Began;
        fresh.deltaTime = deltaTime;
        touches_.push_back(fresh);
        return true;
    }
    if (!t) return true;  // a move or release of a finger that is not down: dropped
    // Moved is left out on purpose: further moves and a release can still join it in the same
    // frame. Press, move, release queued together give Began, then Ended with the move's distance
    // included.
    if (t->phase == TouchPhase::Began || t->phase == TouchPhase::Ended ||
        t->phase == TouchPhase::Canceled)
        return false;  // this finger already changed phase this frame
    // Deltas add up over a frame: x going 10, 12, 15 gives 2 + 3 = 5.
    t->deltaPosition = t->deltaPosition + (e.position - t->position);
    t->position = e.position;
    t->deltaTime = deltaTime;
    switch (e.kind) {
        // A press for a finger already down counts as a move.
        case Kind::Press:
        case Kind::Move:
            t->phase = TouchPhase::Moved;
            break;
        case Kind::Release:
            t->phase = TouchPhase::Ended;
            break;
        case Kind::Cancel:
            t->phase = TouchPhase::Canceled;
            break;
    }
    return true;
}

void TouchTracker::NewFrame(float deltaTime) {
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    std::vector<Pending> later;
    std::vector<int> waiting;  // fingers whose later events keep their order
    for (const Pending& e : queue_) {
        // Once one event of a finger waits, its later ones must wait too, or they would overtake
        // it. Other fingers carry on.
        bool blocked = std::find(waiting.begin(), waiting.end(), e.fingerId) != waiting.end();
        if (blocked || !Apply(e, deltaTime)) {
            later.push_back(e);
            if (!blocked) waiting.push_back(e.fingerId);
        }
    }
    queue_ = std::move(later);
}

void TouchTracker::Clear() {
    queue_.clear();
    touches_.clear();
}

}  // namespace engine
