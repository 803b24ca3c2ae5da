#pragma once
// QA shortcuts for the analytics consent switches, written exactly as the
// privacy screen writes them.

namespace VarnoxFramework::Cheats {

class VarnoxframeworkCheats {
public:
    static void EnableGDPRTracking();
    static void DisableGDPRTracking();
    static void EnableCCPATracking();
    static void DisableCCPATracking();
};

}  // namespace VarnoxFramework::Cheats
