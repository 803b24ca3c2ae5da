#pragma once
// One currency's free-currency-per-ad timer, kept whole as XML by the
// small-value store. Kept here until the shops' free-currency service takes
// it over.

#include <cstdint>
#include <string_view>

#include "data/records/CoinType.h"
#include "data/records/RecordField.h"

class CurrencyPerAdTimer {
public:
    float totalTime = 0;
    uint64_t lastTimeUsed = 0;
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

    bool operator==(const CurrencyPerAdTimer&) const = default;
};
