/*
 * Reads and writes the privacy answers straight through PlayerPrefs, holding no copy. The opt-out
 * setters must store first and then call SetEngineAnalytics, because it rereads both flags.
 */
#include "framework/privacy/CCPA.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Quorlin::VarnoxFramework {

using engine::PlayerPrefs;

bool CCPA::isGDPR() {
    return PlayerPrefs::GetInt(kGDPROut, 0) != 0;
}

bool CCPA::isCCPA() {
    return PlayerPrefs::GetInt(kCCPAOut, 0) != 0;
}

bool CCPA::isGDPRorCCPAOut() {
    return isGDPR() || isCCPA();
}

bool CCPA::isMinor() {
    return PlayerAge() < kAdultAge;
}

bool CCPA::CanReceiveNotifications() {
    // Any stored age other than 999 permits them, a minor's included.
    return PlayerAge() != kAgeNotAsked;
}

int CCPA::PlayerAge() {
    return PlayerPrefs::GetInt(kPlayerAge, kAgeNotAsked);
}

void CCPA::GDPROptOut(bool value) {
    PlayerPrefs::SetInt(kGDPROut, value ? 1 : 0);
    SetEngineAnalytics();
}

void CCPA::CCPAOptOut(bool value) {
    PlayerPrefs::SetInt(kCCPAOut, value ? 1 : 0);
    SetEngineAnalytics();
}

void CCPA::SetEngineAnalytics() {
    // One opt-out is enough: clearing the GDPR flag while the CCPA flag is 1 leaves all three
    // services off.
    bool on = !isGDPRorCCPAOut();
    engine::Platform::SetEngineAnalyticsEnabled(on);
    engine::Platform::SetDeviceStatsEnabled(on);
    engine::Platform::SetPerformanceReportingEnabled(on);
}

void CCPA::LimitUserTracking() {
    // Once the limit is on, further calls change and log nothing.
    if (engine::Platform::LimitedTracking()) return;
    engine::Platform::SetLimitedTracking(true);
    engine::Log::Info("Limited user tracking on for a young player");
}

}  // namespace Quorlin::VarnoxFramework
