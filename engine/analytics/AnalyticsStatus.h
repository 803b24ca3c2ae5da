#pragma once
// What the analytics service's start-up check found.

#include <optional>
#include <string_view>

namespace engine {

enum class AnalyticsStatus { Available, Missing, Disabled, UpdateRequired, Failed };

std::string_view AnalyticsStatusName(AnalyticsStatus status);
std::optional<AnalyticsStatus> ParseAnalyticsStatus(std::string_view name);

}  // namespace engine
