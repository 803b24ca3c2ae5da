/*
 * Both setters invert the consent before storing it: true is written as 0 and false as 1, under
 * the key that CCPA defines.
 */
#include "framework/privacy/SetPrivacyPreferences.h"

#include "engine/prefs/PlayerPrefs.h"
#include "framework/privacy/CCPA.h"

namespace Quorlin::VarnoxFramework {

void SetPrivacyPreferences::SetGDPRConsent(bool consent) {
    engine::PlayerPrefs::SetInt(CCPA::kGDPRNonConsent, consent ? 0 : 1);
}

void SetPrivacyPreferences::SetCCPAConsent(bool consent) {
    engine::PlayerPrefs::SetInt(CCPA::kCCPANonConsent, consent ? 0 : 1);
}

}  // namespace Quorlin::VarnoxFramework
