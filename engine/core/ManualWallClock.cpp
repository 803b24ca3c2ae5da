/*
 * Keeps UTC ticks and a local offset in two atomics, without a lock.
 */
#include "engine/core/ManualWallClock.h"

namespace engine {

ManualWallClock::ManualWallClock() : ManualWallClock(DateTime(2024, 1, 1, DateTimeKind::Utc)) {}

ManualWallClock::ManualWallClock(DateTime start, TimeSpan localOffset)
    : utcTicks_(0), offsetTicks_(localOffset.Ticks()) {
    Set(start);
}

void ManualWallClock::Advance(TimeSpan step) {
    int64_t now = utcTicks_.load();
    // A failed exchange reloads `now`, so the step is added again to the newer time and
    // simultaneous advances all count.
    while (!utcTicks_.compare_exchange_weak(now, (DateTime(now) + step).Ticks())) {
    }
}

void ManualWallClock::Set(DateTime when) {
    int64_t ticks = when.Ticks();
    if (when.Kind() != DateTimeKind::Utc) ticks -= offsetTicks_.load();
    utcTicks_.store(ticks);
}

}  // namespace engine
