#pragma once
// How the game divides a day: blocks of `hourDurationInMinutes` minutes,
// `dayDuration` blocks a day, and a table of named periods each owning a run
// of blocks. Authored as the data asset "TimeConfig/TimeConfig".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "framework/time/TimeManagementUI.h"
#include "framework/time/TimeManagementUIDictionary.h"
#include "framework/time/eDayPeriods.h"

namespace Quorlin::TimeManager {

class TimeConfiguration {
public:
    static constexpr const char* kFullName = "Quorlin.TimeManager.TimeConfiguration";
    // Where the asset lives in the authoring project.
    static constexpr const char* AssetConfigPath = "Assets/Resources/TimeConfig/";
    static constexpr const char* AssetName = "TimeConfig.asset";
    static std::string AssetDef();

    int minuteDuration = 60;
    int hourDurationInMinutes = 60;
    int dayDuration = 24;
    std::vector<std::string> dayPeriodNames{"Day", "Night"};
    TimeManagementUIDictionary colorByPeriod;

    // None (logged) when the asset is missing or does not read.
    static std::optional<TimeConfiguration> Load(std::string_view resourcePath);

    const std::vector<std::string>& DayPeriodNames() const { return dayPeriodNames; }
    int blockDuration() const;
    int dayLenght() const { return dayDuration; }

    // The period's block count; 0 when the table has no entry for it.
    int GetBlocksPerPeriod(eDayPeriods period) const;
    // The period owning a block of the day; none outside the day or the table.
    eDayPeriods GetPeriobByBlockIndex(int blockIndex) const;
    // One entry per block in table order, padded with neutral blocks to a full day.
    std::vector<TimeManagementUI> GetArrangedTimeDay() const;
    // The block of the day a time falls in, counted from 2000-01-01 00:00
    // (negative before).
    int GetCurrentTimePeriod(engine::DateTime time) const;
};

}  // namespace Quorlin::TimeManager
