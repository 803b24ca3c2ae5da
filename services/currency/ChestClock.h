#pragma once
// The 24-hour chest timing shared by the chest timers: the last opening is
// kept as local clock ticks (decimal text under "Chest_Controller"), elapsed
// time is taken in unsigned milliseconds, so a clock set back before the last
// opening wraps round and counts as ready.

#include <cstdint>
#include <string>

class ChestClock {
public:
    static constexpr float kDefaultWaitMs = 86400000.0f;

    // The stored opening; 0 (ready) when absent or damaged, which is logged.
    static uint64_t LoadLastOpening();
    // Records an opening now and returns its ticks.
    static uint64_t RecordOpening();

    // Seconds until the chest is ready (negative once it is), in single precision.
    static float SecondsLeft(uint64_t lastOpen, float msToWait);
    static bool IsReady(uint64_t lastOpen, float msToWait) {
        return SecondsLeft(lastOpen, msToWait) < 0;
    }
    // "23H05m09s": hours, minutes and seconds of the whole seconds left.
    static std::string CountdownText(float secondsLeft);
};
