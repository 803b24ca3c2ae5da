#pragma once
// The local analytics service. Collected events go, one JSON line each, to
// analytics.jsonl in the data folder:
//   {"time":"2024-01-01T00:00:00.000Z","name":"AdWatched","params":{"placement":"Coins"}}
// and to an in-memory list that tests read. Nothing is collected until the
// game switches collection on, and nothing while it is off.
//
// The start-up check answers on the main loop at the next frame with the
// status the setting "analytics.dependencyStatus" names ("Available" by
// default; "Missing", "Disabled", "UpdateRequired" or "Failed" to play a
// failed start). Each new Application starts the service afresh.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analytics/AnalyticsEvent.h"
#include "engine/analytics/AnalyticsStatus.h"

namespace engine {

// The service's application handle, given once the start-up check passed.
struct AnalyticsApp {
    std::string name;
};

class AnalyticsService {
public:
    static void Initialize(std::function<void(AnalyticsStatus)> onDone);
    static bool IsReady();
    static std::optional<AnalyticsApp> DefaultApp();

    static void SetCollectionEnabled(bool enabled);
    static bool CollectionEnabled();

    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, const AnalyticsParameters& params);

    // The events logged lately, oldest first: the last kCapturedEvents (the file has all).
    static constexpr size_t kCapturedEvents = 10000;
    static std::vector<AnalyticsEvent> Captured();
    static void ClearCaptured();
    static std::filesystem::path FilePath();
    // The JSON line written for `event` (without its line break).
    static std::string LineFor(const AnalyticsEvent& event);

private:
    static void Finish(AnalyticsStatus status, const std::function<void(AnalyticsStatus)>& onDone);
    static void Append(const AnalyticsEvent& event);
};

}  // namespace engine
