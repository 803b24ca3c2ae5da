#pragma once
// How one period of the day is shown, and how many blocks of the day it owns.

#include "engine/core/Math.h"
#include "framework/time/eDayPeriods.h"

namespace Quorlin::TimeManager {

struct TimeManagementUI {
    engine::Color periodColor{1, 1, 1, 1};
    engine::Color textColor{0, 0, 0, 1};
    int blocksOnDay = 1;
    eDayPeriods ownerPeriod = eDayPeriods::none;

    bool operator==(const TimeManagementUI&) const = default;
};

}  // namespace Quorlin::TimeManager
