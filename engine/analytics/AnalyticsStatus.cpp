/*
 * Translates start-up statuses to names and back through one shared table, so a status added there
 * works in both directions.
 */
#include "engine/analytics/AnalyticsStatus.h"

#include <utility>

namespace engine {

namespace {
constexpr std::pair<AnalyticsStatus, std::string_view> kNames[] = {
    {AnalyticsStatus::Available, "Available"}, {AnalyticsStatus::Missing, "Missing"},
    {AnalyticsStatus::Disabled, "Disabled"},   {AnalyticsStatus::UpdateRequired, "UpdateRequired"},
    {AnalyticsStatus::Failed, "Failed"},
};
}  // namespace

std::string_view AnalyticsStatusName(AnalyticsStatus status) {
    for (const auto& [value, name] : kNames)
        if (value == status) return name;
    return "Failed";
}

std::optional<AnalyticsStatus> ParseAnalyticsStatus(std::string_view name) {
    // The match is exact, including case: "available" finds nothing.
    for (const auto& [value, text] : kNames)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace engine
