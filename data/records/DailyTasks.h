/*
 * Wraps a vector of tasks so that it can be stored as one JSON object with a single named array.
 */
#pragma once
// The list document of one daily-task list (merge or dress-up): {"dailyTasks":[...]}.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/DailyTask.h"
#include "data/records/ISerialization.h"
#include "data/records/RecordField.h"

namespace Entities::Database {

// The base takes this class as its argument, which makes Deserialize return a DailyTasks rather
// than a general type.
class DailyTasks : public Utilities::ISerialization<DailyTasks> {
public:
    std::vector<DailyTask> dailyTasks;

    static constexpr auto Fields() {
        return engine::serial::Describe(
            RecordField("dailyTasks", &DailyTasks::dailyTasks, "DailyTasks", 0));
    }

    std::string Serialize() const override;
    std::optional<DailyTasks> Deserialize(std::string_view text,
                                          std::string* error = nullptr) const override;
};

}  // namespace Entities::Database
