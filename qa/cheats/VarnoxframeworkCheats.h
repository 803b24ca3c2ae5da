#pragma once
// The kit's cheats for any game on the framework: the QA console, server
// cheats, tester subscription and verification, snapshot download and the
// touch-pointer overlay. The consent switches are plain operations, not
// cheats.

#include <string>

#include "qa/cheats/CheatDefinition.h"

namespace VarnoxFramework::Cheats {

class VarnoxframeworkCheats : public CheatDefinition {
public:
    static void OpenCheatsPopup();
    static void RunCheat(std::string cheat, std::string parameter);
    static void SubscribeUser(std::string email);
    static void VerifyUser(std::string key);
    static void DownloadSnapshot(std::string key);
    static void ShowPointers(bool withCross);

    static void EnableGDPRTracking();
    static void DisableGDPRTracking();
    static void EnableCCPATracking();
    static void DisableCCPATracking();

    // A six-character text that reads as a 32-bit integer (leading zeros kept).
    static bool IsSixDigitKey(const std::string& key);
};

}  // namespace VarnoxFramework::Cheats
