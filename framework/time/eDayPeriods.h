#pragma once
// The named parts of a game day.

#include <cstdint>
#include <string>

namespace Quorlin::TimeManager {

enum class eDayPeriods : int32_t { none = 0, Dawn = 1, Day = 2, Dusk = 3, Night = 4 };

// The member name ("Dawn"); the number for a value outside the enum.
std::string DayPeriodName(eDayPeriods period);

}  // namespace Quorlin::TimeManager
