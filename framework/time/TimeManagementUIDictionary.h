#pragma once
// A table from day period to its look, kept in the order it was authored
// (the day's blocks are laid out in that order). A period appears once.

#include <utility>
#include <vector>

#include "framework/time/TimeManagementUI.h"
#include "framework/time/eDayPeriods.h"

namespace Quorlin::TimeManager {

class TimeManagementUIDictionary {
public:
    using Entry = std::pair<eDayPeriods, TimeManagementUI>;

    // False (and nothing changes) when the period is already in the table.
    bool Add(eDayPeriods period, const TimeManagementUI& look) {
        if (Find(period)) return false;
        entries_.emplace_back(period, look);
        return true;
    }
    const TimeManagementUI* Find(eDayPeriods period) const {
        for (const auto& entry : entries_)
            if (entry.first == period) return &entry.second;
        return nullptr;
    }
    const std::vector<Entry>& entries() const { return entries_; }
    size_t size() const { return entries_.size(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace Quorlin::TimeManager
