#pragma once
// Installs a wall clock for a scope (a test) and puts the previous one back.

#include <memory>
#include <utility>

#include "engine/core/WallClock.h"

namespace engine {

class ScopedWallClock {
public:
    explicit ScopedWallClock(std::shared_ptr<WallClock> clock) : previous_(WallClock::Current()) {
        WallClock::SetCurrent(std::move(clock));
    }
    ~ScopedWallClock() { WallClock::SetCurrent(previous_); }
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

private:
    std::shared_ptr<WallClock> previous_;
};

}  // namespace engine
