/*
 * Keeps the process-wide clock in a slot made on first use and guarded by one mutex, and supplies
 * the default offset rules.
 */
#include "engine/core/WallClock.h"

#include <mutex>

#include "engine/core/SystemWallClock.h"

namespace engine {
namespace {

std::mutex& ClockMutex() {
    static std::mutex mutex;
    return mutex;
}

// Touch this only while holding ClockMutex.
std::shared_ptr<WallClock>& ClockSlot() {
    static std::shared_ptr<WallClock> clock = std::make_shared<SystemWallClock>();
    return clock;
}

}  // namespace

int64_t WallClock::LocalOffsetTicksAt(int64_t) {
    return LocalOffsetTicks();
}

// Using today's offset for the first guess can pick the wrong side near a change of offset.
int64_t WallClock::LocalOffsetTicksForLocal(int64_t localTicks) {
    return LocalOffsetTicksAt(localTicks - LocalOffsetTicks());
}

void WallClock::SetCurrent(std::shared_ptr<WallClock> clock) {
    if (!clock) clock = std::make_shared<SystemWallClock>();
    std::lock_guard lock(ClockMutex());
    ClockSlot() = std::move(clock);
}

// Returns a shared pointer, so the clock stays alive for the caller even if another is installed
// meanwhile.
std::shared_ptr<WallClock> WallClock::Current() {
    std::lock_guard lock(ClockMutex());
    return ClockSlot();
}

}  // namespace engine
