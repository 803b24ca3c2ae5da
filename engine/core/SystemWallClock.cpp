/*
 * Reads system time as 100 ns ticks counted from 0001-01-01, and asks the C library for the local
 * offset at a given moment.
 */
#include "engine/core/SystemWallClock.h"

#include <chrono>
#include <ctime>

#include "engine/core/TimeSpan.h"

namespace engine {
namespace {

// 1970-01-01 in ticks from 0001-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

}  // namespace

int64_t SystemWallClock::UtcTicks() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    auto hundredNs =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
            since);
    return kUnixEpochTicks + hundredNs.count();
}

int64_t SystemWallClock::LocalOffsetTicks() {
    return LocalOffsetTicksAt(UtcTicks());
}

int64_t SystemWallClock::LocalOffsetTicksAt(int64_t utcTicks) {
    // localtime_r wants whole seconds from 1970, so the epoch is taken off first and the fraction
    // dropped. tm_gmtoff is in seconds east of UTC, so two hours ahead gives 7200.
    int64_t seconds = (utcTicks - kUnixEpochTicks) / TimeSpan::TicksPerSecond;
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

}  // namespace engine
