#pragma once
// The kit's cheats for input macros: play one, download and play one, record
// one, stop and upload a recording, or cancel it.

#include <cstdint>
#include <string>

#include "qa/cheats/CheatDefinition.h"
#include "qa/cheats/QaServerRecords.h"

namespace Quorlin::VarnoxFramework::ReplayInputsSystem {

class ReplaySystemCheats : public ::VarnoxFramework::Cheats::CheatDefinition {
public:
    static void ExecuteMacro(std::string macro);
    static void DownloadAndExecuteMacro(std::int32_t idMacro);
    static void StartRecordingInputs();
    static void StopRecordingAndUpload();
    static void CancelRecording();
    // Plays a downloaded macro (not a cheat).
    static void GetMacro(const ::VarnoxFramework::Cheats::QaMacro& macro);
};

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
