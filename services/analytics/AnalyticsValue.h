#pragma once
// A parameter value of a game event, kept as the text the analytics service
// receives: decimal digits for integers, invariant text for other numbers,
// "True"/"False" for bools.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quorlin::VarnoxFramework {

class AnalyticsValue {
public:
    AnalyticsValue(std::string text) : text_(std::move(text)) {}
    AnalyticsValue(std::string_view text) : text_(text) {}
    AnalyticsValue(const char* text) : text_(text ? text : "") {}
    AnalyticsValue(int value);
    AnalyticsValue(long value);
    AnalyticsValue(long long value);
    AnalyticsValue(double value);
    AnalyticsValue(float value);
    AnalyticsValue(bool value);

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// An event's parameters in the order the caller lists them.
using AnalyticsData = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace Quorlin::VarnoxFramework
