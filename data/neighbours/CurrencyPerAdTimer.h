#pragma once
// One currency's allowance of free-currency videos: so many videos a period,
// then a cool-down. Kept whole as XML by the small-value store; the shops'
// CurrencyPerAdManager (dressup/currencyperad/) holds one per currency.

#include <cstdint>
#include <string_view>

#include "data/records/CoinType.h"
#include "data/records/RecordField.h"
#include "engine/core/DateTime.h"

class CurrencyPerAdTimer {
public:
    float totalTime = 0;        // cool-down length, milliseconds
    uint64_t lastTimeUsed = 0;  // local-clock ticks when the last cool-down started
    int32_t currentTimesUsed = 0;
    int32_t totalTimesAvailable = 0;
    bool firstTime = false;
    CoinType coinType = CoinType::StandardCurrency;

    static constexpr std::string_view kTypeName = "CurrencyPerAdTimer";
    static constexpr auto Fields() {
        return engine::serial::Describe(
            RecordField("totalTime", &CurrencyPerAdTimer::totalTime, "TotalTime", 0),
            RecordField("lastTimeUsed", &CurrencyPerAdTimer::lastTimeUsed, "LastTimeUsed", 1),
            RecordField("currentTimesUsed", &CurrencyPerAdTimer::currentTimesUsed,
                        "CurrentTimesUsed", 2),
            RecordField("totalTimesAvailable", &CurrencyPerAdTimer::totalTimesAvailable,
                        "TotalTimesAvailable", 3),
            RecordField("firstTime", &CurrencyPerAdTimer::firstTime, "FirstTime", 4),
            RecordField("coinType", &CurrencyPerAdTimer::coinType, "CoinType", 5));
    }

    // Empty, for the XML reader.
    CurrencyPerAdTimer() = default;
    // A new allowance, not used yet.
    CurrencyPerAdTimer(float totalTimeMs, int32_t timesAvailable, CoinType coin)
        : totalTime(totalTimeMs),
          totalTimesAvailable(timesAvailable),
          firstTime(true),
          coinType(coin) {}

    // Seconds left of the cool-down; negative once it is over. Unsigned
    // arithmetic: a clock set back counts as a very long time.
    float GetTimeLeft() const {
        uint64_t now = static_cast<uint64_t>(engine::DateTime::Now().Ticks());
        uint64_t elapsedMs = (now - lastTimeUsed) / 10000;
        return (totalTime - static_cast<float>(elapsedMs)) / 1000.0f;
    }
    bool isTimerReady() const { return GetTimeLeft() < 0; }

    // Counts a video when the allowance has one left and says whether it did.
    // The video that reaches the limit starts the cool-down.
    bool DoesTimerHasUsagesAvailable() {
        if (firstTime) {
            firstTime = false;
        } else if (currentTimesUsed == 0) {
            if (!isTimerReady()) return false;
        } else if (currentTimesUsed >= totalTimesAvailable) {
            return false;
        }
        if (++currentTimesUsed >= totalTimesAvailable) {
            currentTimesUsed = 0;
            lastTimeUsed = static_cast<uint64_t>(engine::DateTime::Now().Ticks());
        }
        return true;
    }

    bool operator==(const CurrencyPerAdTimer&) const = default;
};
