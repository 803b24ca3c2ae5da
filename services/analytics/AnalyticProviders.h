#pragma once
// Where an analytics event may go. Only the analytics service is wired.

namespace Quorlin::VarnoxFramework {

enum class AnalyticProviders { EngineAnalytics = 0, AnalyticsService = 1, AdMediation = 2 };

}  // namespace Quorlin::VarnoxFramework
