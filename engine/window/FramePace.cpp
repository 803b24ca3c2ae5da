/*
 * Turns the times of recent draws into the wait before the next step, measured from the time
 * Stepped last stored rather than a live clock.
 */
#include "engine/window/FramePace.h"

#include <algorithm>

namespace engine::window {

void FramePace::Stepped(double now, bool input, bool drew) {
    now_ = now;
    if (input) lastInput_ = now;
    drawnInARow_ = drew ? drawnInARow_ + 1 : 0;
    if (drew) draws_.push_back(now);
    while (!draws_.empty() && draws_.front() <= now - kWindow) draws_.pop_front();
}

double FramePace::interval() const {
    if (now_ - lastInput_ < kInputKeepsFast || drawnInARow_ >= 2) return kFastest;
    // Three draws in the window ask for 6 steps a second, which the clamp raises to 10.
    double perSecond = 2.0 * static_cast<double>(draws_.size()) / kWindow;
    if (perSecond <= 0) return kSlowest;
    return std::clamp(1.0 / perSecond, kFastest, kSlowest);
}

}  // namespace engine::window
