#pragma once
// Whether a frame needs drawing: only when its picture differs from the one
// last drawn (any graphic, text, transform, fade, active flag, animation,
// particle or scene change shows up in the frame's DrawList), or when the
// window asked for it (resized, exposed). Otherwise the screen keeps the
// last picture and nothing is drawn or presented.

#include "engine/render/DrawList.h"

namespace engine::render {

class RedrawGate {
public:
    // True when `list` must be drawn; it then becomes last() (and `list` holds the
    // previous one, to be rebuilt in place).
    bool Offer(DrawList& list);
    // The next frame is drawn whatever it shows.
    void Invalidate() { invalid_ = true; }
    const DrawList& last() const { return last_; }

private:
    DrawList last_;
    bool invalid_ = true;
};

}  // namespace engine::render
