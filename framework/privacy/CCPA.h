#pragma once
// The player's age and privacy choices, kept in the preferences and read
// afresh at every check so nothing here can go stale. Two independent pairs
// of keys: the opt-outs ("GDPROut", "CCPAOut") gate interstitials and the
// engine's own usage analytics; the non-consent flags ("GDPR_NonConsent",
// "CCPA_NonConsent") gate the game's analytics events.
//
// Static only; it may also sit on a scene object as an empty component.

#include "engine/scene/Component.h"

namespace Quorlin::VarnoxFramework {

class CCPA : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.CCPA")

    static constexpr const char* kPlayerAge = "PlayerAge";
    static constexpr const char* kHasShownGDPR = "HasShownGDPR";
    static constexpr const char* kGDPROut = "GDPROut";
    static constexpr const char* kCCPAOut = "CCPAOut";
    static constexpr const char* kGDPRNonConsent = "GDPR_NonConsent";
    static constexpr const char* kCCPANonConsent = "CCPA_NonConsent";

    // "PlayerAge" until the age gate was answered.
    static constexpr int kAgeNotAsked = 999;
    // Below this age a player is a minor.
    static constexpr int kAdultAge = 16;

    static bool isGDPR();
    static bool isCCPA();
    static bool isGDPRorCCPAOut();
    // An unasked player (999) is not a minor.
    static bool isMinor();
    static bool CanReceiveNotifications();
    static int PlayerAge();

    static void GDPROptOut(bool value);
    static void CCPAOptOut(bool value);
    // The engine's usage analytics, device statistics and performance
    // reporting: all on unless the player opted out under either law.
    static void SetEngineAnalytics();
    // Young players: the engine's analytics switch to limited tracking, for good.
    static void LimitUserTracking();
};

}  // namespace Quorlin::VarnoxFramework
