#pragma once
// The wall clock behind DateTime::Now/UtcNow/Today. One process-wide clock,
// the system's by default; tests and the QA time tools install a manual one.
// Ticks are 100 ns from 0001-01-01 00:00:00; local time = UTC + offset.

#include <cstdint>
#include <memory>

namespace engine {

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual int64_t UtcTicks() = 0;
    // The local offset in force now.
    virtual int64_t LocalOffsetTicks() = 0;
    // The local offset in force at a UTC instant; clocks without zone rules use today's.
    virtual int64_t LocalOffsetTicksAt(int64_t utcTicks);

    // The offset for a local time (its UTC instant is found through today's offset first).
    int64_t LocalOffsetTicksForLocal(int64_t localTicks);

    // nullptr restores the system clock.
    static void SetCurrent(std::shared_ptr<WallClock> clock);
    static std::shared_ptr<WallClock> Current();
};

}  // namespace engine
