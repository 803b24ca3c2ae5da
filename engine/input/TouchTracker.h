#pragma once
// Turns the front end's finger events into per-frame touches. Each finger
// changes phase at most once a frame, so a press and a release that arrive
// between two frames show as Began in one frame and Ended in the next: game
// code polling touches never misses a tap.

#include <vector>

#include "engine/input/Touch.h"

namespace engine {

class TouchTracker {
public:
    enum class Kind { Press, Move, Release, Cancel };

    void Queue(int fingerId, Kind kind, Vector2 position);
    // Drops the touches that ended last frame, then applies what arrived since.
    void NewFrame(float deltaTime);
    const std::vector<Touch>& touches() const { return touches_; }
    bool IsDown(int fingerId) const;
    void Clear();

private:
    struct Pending {
        int fingerId;
        Kind kind;
        Vector2 position;
    };
    Touch* Find(int fingerId);
    // False when the event must wait for the next frame.
    bool Apply(const Pending& event, float deltaTime);

    std::vector<Pending> queue_;
    std::vector<Touch> touches_;
};

}  // namespace engine
