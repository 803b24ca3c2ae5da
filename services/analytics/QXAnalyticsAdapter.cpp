/*
 * Filters game events and hands the remaining ones to AnalyticsServiceManager. Each public sender
 * tests consent first, then SendToAnalyticsService looks for the registered adapter and its
 * switch. An event sent before an adapter has claimed its place in Awake is therefore dropped, not
 * queued.
 */
#include "services/analytics/QXAnalyticsAdapter.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneInstance.h"
#include "engine/scene/World.h"
#include "engine/ui/Utf8.h"
#include "framework/privacy/CCPA.h"
#include "services/analytics/AnalyticsServiceManager.h"

namespace Quorlin::VarnoxFramework {

namespace {

using Registration =
    engine::SceneInstance<QXAnalyticsAdapter, engine::Wins::First, engine::Keep::AcrossLoads>;

constexpr size_t kMaxEventNameUnits = 40;

}  // namespace

QXAnalyticsAdapter* QXAnalyticsAdapter::instance() {
    return Registration::Get();
}

void QXAnalyticsAdapter::Awake() {
    // A later copy loses the claim and takes its whole game object with it, including other
    // components on that object.
    if (!Registration::Claim(this)) engine::Object::Destroy(gameObject());
}

bool QXAnalyticsAdapter::IsEnabled() {
    // A missing preference reads as 0, which counts as no refusal. One stored refusal is enough to
    // block: 1 + 0 gives 1, which fails the test below.
    int refusals = engine::PlayerPrefs::GetInt(CCPA::kGDPRNonConsent, 0) +
                   engine::PlayerPrefs::GetInt(CCPA::kCCPANonConsent, 0);
    return refusals <= 0 && !CCPA::isMinor();
}

void QXAnalyticsAdapter::SendEvent(std::string_view eventName) {
    if (IsEnabled()) SendToAnalyticsService(eventName, {});
}

void QXAnalyticsAdapter::SendEvent(std::string_view eventName, const AnalyticsData& data) {
    if (IsEnabled()) SendToAnalyticsService(eventName, ToParameters(data));
}

void QXAnalyticsAdapter::SendEventTo(std::string_view eventName,
                                     const std::vector<AnalyticProviders>& providers) {
    SendEventTo(eventName, {}, providers);
}

void QXAnalyticsAdapter::SendEventTo(std::string_view eventName, const AnalyticsData& data,
                                     const std::vector<AnalyticProviders>& providers) {
    if (!IsEnabled()) return;
    // Entries for other providers are skipped, so a list of AnalyticsService and AdMediation sends
    // the event once.
    for (AnalyticProviders provider : providers)
        if (provider == AnalyticProviders::AnalyticsService)
            SendToAnalyticsService(eventName, ToParameters(data));
}

bool QXAnalyticsAdapter::IsEventNameValid(std::string_view eventName) {
    size_t units = 0;
    // A character above U+FFFF takes two UTF-16 units. A name of 39 plain letters passes and one
    // of 40 fails, as does one of 20 emoji at two units each.
    for (char32_t c : engine::ui::Utf8::Decode(eventName)) units += c > 0xFFFF ? 2 : 1;
    return units < kMaxEventNameUnits;
}

engine::AnalyticsParameters QXAnalyticsAdapter::ToParameters(const AnalyticsData& data) {
    engine::AnalyticsParameters parameters;
    for (const auto& [key, value] : data)
        if (!key.empty()) parameters.emplace_back(key, value.text());
    return parameters;
}

void QXAnalyticsAdapter::SendToAnalyticsService(std::string_view eventName,
                                                const engine::AnalyticsParameters& parameters) {
    QXAnalyticsAdapter* adapter = instance();
    if (!adapter || !adapter->usesAnalyticsService) return;
    AnalyticsServiceManager::SendEvents(eventName, parameters);
}

}  // namespace Quorlin::VarnoxFramework
