#pragma once
// The real clock: UTC from the system clock, the local offset from the OS
// time zone (TZ rules, daylight saving included). No locale is involved.

#include "engine/core/WallClock.h"

namespace engine {

class SystemWallClock : public WallClock {
public:
    int64_t UtcTicks() override;
    int64_t LocalOffsetTicks() override;
    int64_t LocalOffsetTicksAt(int64_t utcTicks) override;
};

}  // namespace engine
