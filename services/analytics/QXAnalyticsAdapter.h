#pragma once
// The one road of every game event to the analytics service. An event goes
// out only while the player has consented under both laws and is not a
// minor, and only when the adapter in the scene is switched to the service.
// The first adapter survives scene loads; later copies remove themselves.

#include <string>
#include <string_view>
#include <vector>

#include "engine/analytics/AnalyticsEvent.h"
#include "engine/scene/Component.h"
#include "services/analytics/AnalyticProviders.h"
#include "services/analytics/AnalyticsValue.h"

namespace Quorlin::VarnoxFramework {

class QXAnalyticsAdapter : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.QXAnalyticsAdapter")

    // Set on the scene object: events reach the service only when true.
    bool usesAnalyticsService = false;

    static QXAnalyticsAdapter* instance();

    static void SendEvent(std::string_view eventName);
    // Entries with an empty key are left out.
    static void SendEvent(std::string_view eventName, const AnalyticsData& data);
    // Once to the service for each AnalyticsService entry of `providers`.
    static void SendEventTo(std::string_view eventName,
                            const std::vector<AnalyticProviders>& providers);
    static void SendEventTo(std::string_view eventName, const AnalyticsData& data,
                            const std::vector<AnalyticProviders>& providers);

    // No refusal of consent under either law, and not a minor; read at every call.
    static bool IsEnabled();
    // Shorter than 40 UTF-16 units.
    static bool IsEventNameValid(std::string_view eventName);

    static engine::AnalyticsParameters ToParameters(const AnalyticsData& data);

protected:
    void Awake() override;

private:
    static void SendToAnalyticsService(std::string_view eventName,
                                       const engine::AnalyticsParameters& parameters);
};

}  // namespace Quorlin::VarnoxFramework
