#pragma once
// One analytics event as collected: when (UTC, ISO 8601), its name and its
// parameters in the order they were given.

#include <string>
#include <utility>
#include <vector>

namespace engine {

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

struct AnalyticsEvent {
    std::string time;
    std::string name;
    AnalyticsParameters params;
};

}  // namespace engine
