#pragma once
// A wall clock that only moves when told: tests step it, the QA time tools set
// it. Safe to read and move from any thread.

#include <atomic>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/WallClock.h"

namespace engine {

class ManualWallClock : public WallClock {
public:
    // Starts at 2024-01-01 00:00:00 UTC with a zero local offset.
    ManualWallClock();
    explicit ManualWallClock(DateTime start, TimeSpan localOffset = TimeSpan::Zero());

    int64_t UtcTicks() override { return utcTicks_.load(); }
    int64_t LocalOffsetTicks() override { return offsetTicks_.load(); }

    void Advance(TimeSpan step);
    // A Utc value sets the UTC instant; a Local or Unspecified one is taken as local time.
    void Set(DateTime when);
    void SetUtcTicks(int64_t ticks) { utcTicks_.store(ticks); }
    void SetLocalOffset(TimeSpan offset) { offsetTicks_.store(offset.Ticks()); }

private:
    std::atomic<int64_t> utcTicks_;
    std::atomic<int64_t> offsetTicks_;
};

}  // namespace engine
