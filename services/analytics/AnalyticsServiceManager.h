#pragma once
// Starts the analytics service once the player's age is known, never for a
// minor, and is the last gate before the service. The start-up events
// "AppStart" (every start) and "AgeGate_Set" (once per installation) pass
// the same consent test as every game event, and collection is switched on
// only with consent.
//
// The newest manager made for a player who is not a minor is `instance`.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/analytics/AnalyticsEvent.h"
#include "engine/analytics/AnalyticsService.h"
#include "engine/analytics/AnalyticsStatus.h"

namespace Quorlin::VarnoxFramework {

class AnalyticsServiceManager : public std::enable_shared_from_this<AnalyticsServiceManager> {
public:
    static constexpr const char* kAppStart = "AppStart";
    static constexpr const char* kAgeGateSet = "AgeGate_Set";

    // Registers a new manager and starts the service's check; none for a minor.
    static std::shared_ptr<AnalyticsServiceManager> Create();
    static AnalyticsServiceManager* instance();
    // The service's application handle, once the check passed.
    static std::optional<engine::AnalyticsApp> App();

    // Dropped without consent, for a minor, or before any manager exists; held
    // while the service's start-up check runs and sent once it has passed.
    static void SendEvents(std::string_view eventName,
                           const engine::AnalyticsParameters& parameters = {});

    // "AgeGate_Set", the first time the service starts on this installation.
    void isFirstTime();

    std::optional<engine::AnalyticsApp> app;

    AnalyticsServiceManager() = default;

private:
    void OnDependencyCheck(engine::AnalyticsStatus status);

    bool checked_ = false;
    std::vector<std::pair<std::string, engine::AnalyticsParameters>> held_;
};

}  // namespace Quorlin::VarnoxFramework
