/*
 * Names a day period through a table indexed by the enum's value, so the table must keep the
 * enum's order; 3 gives "Dusk".
 */
#include "framework/time/eDayPeriods.h"

#include <array>

#include "engine/core/NumberText.h"

namespace Quorlin::TimeManager {

std::string DayPeriodName(eDayPeriods period) {
    static constexpr std::array<const char*, 5> kNames = {"none", "Dawn", "Day", "Dusk", "Night"};
    auto index = static_cast<int32_t>(period);
    if (index >= 0 && index < static_cast<int32_t>(kNames.size())) return kNames[index];
    return engine::NumberText::FormatInt(index);
}

}  // namespace Quorlin::TimeManager
