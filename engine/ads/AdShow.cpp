/*
 * Times one ad against real time and passes the player's close and click on to its owner's
 * callbacks. Neither changes the flags, which the owner sets through MarkEnded and MarkClosed.
 */
#include "engine/ads/AdShow.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

AdShow::AdShow(Kind kind, std::string placement, double lengthSeconds,
               std::function<void()> onClose, std::function<void()> onClick)
    : kind_(kind),
      placement_(std::move(placement)),
      length_(lengthSeconds),
      endsAt_(Time::realtimeSinceStartup + lengthSeconds),
      onClose_(std::move(onClose)),
      onClick_(std::move(onClick)) {}

// Can reach 0 before Ended() turns true, since passing the deadline doesn't set the flag.
double AdShow::SecondsLeft() const {
    return ended_ ? 0.0 : std::max(0.0, endsAt_ - Time::realtimeSinceStartup);
}

void AdShow::Close() {
    if (closed_ || !onClose_) return;
    onClose_();
}

void AdShow::Click() {
    if (closed_ || !onClick_) return;
    onClick_();
}

}  // namespace engine
