#include "qa/cheats/VarnoxframeworkCheats.h"

#include "framework/privacy/SetPrivacyPreferences.h"

namespace VarnoxFramework::Cheats {

using Quorlin::VarnoxFramework::SetPrivacyPreferences;

void VarnoxframeworkCheats::EnableGDPRTracking() {
    SetPrivacyPreferences::SetGDPRConsent(true);
}

void VarnoxframeworkCheats::DisableGDPRTracking() {
    SetPrivacyPreferences::SetGDPRConsent(false);
}

void VarnoxframeworkCheats::EnableCCPATracking() {
    SetPrivacyPreferences::SetCCPAConsent(true);
}

void VarnoxframeworkCheats::DisableCCPATracking() {
    SetPrivacyPreferences::SetCCPAConsent(false);
}

}  // namespace VarnoxFramework::Cheats
