#pragma once
// The four consent switches of the privacy screen. Consent to analytics is
// stored as its absence: "GDPR_NonConsent" / "CCPA_NonConsent" 1 = refused.
// The static forms serve the QA cheats.

#include "engine/scene/Component.h"

namespace Quorlin::VarnoxFramework {

class SetPrivacyPreferences : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.SetPrivacyPreferences")

    void EnableGDPRTracking() { SetGDPRConsent(true); }
    void DisableGDPRTracking() { SetGDPRConsent(false); }
    void EnableCCPATracking() { SetCCPAConsent(true); }
    void DisableCCPATracking() { SetCCPAConsent(false); }

    static void SetGDPRConsent(bool consent);
    static void SetCCPAConsent(bool consent);
};

}  // namespace Quorlin::VarnoxFramework
