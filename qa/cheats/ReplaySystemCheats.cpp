/*
 * Registers the macro cheats and passes each call on to ReplayHooks or CheatsManager. Playing a
 * given text goes straight to the hooks, while playing by id first asks the manager for the record
 * and continues in GetMacro once it is handed over. No recording state is kept here.
 */
#include "qa/cheats/ReplaySystemCheats.h"

#include "engine/core/Log.h"
#include "engine/platform/NativeToast.h"
#include "qa/cheats/CheatOrder.h"
#include "qa/cheats/CheatSystemUtility.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/replay/ReplayHooks.h"

namespace Quorlin::VarnoxFramework::ReplayInputsSystem {

using ::VarnoxFramework::Cheats::CheatClassDeclaration;
using ::VarnoxFramework::Cheats::CheatsManager;
using ::VarnoxFramework::Cheats::ReplayHooks;

namespace {

// Initialised for its side effect: the lambda runs during static initialisation and registers the
// class with its methods. The value itself carries nothing.
const bool kDeclared = [] {
    using C = ReplaySystemCheats;
    // Parameter names are given apart from the signature, so they have to follow the order of the
    // function's arguments.
    CheatClassDeclaration<C>(
        ::VarnoxFramework::Cheats::kReplaySystemCheatsOrder, "ReplaySystemCheats",
        {"EF1E027B-DC41-47D2-9BFA-88DC03D79D99",
         "Contains the cheats for any Varnoxframework based game / CRUD Replay System"})
        .Method("ExecuteMacro", &C::ExecuteMacro,
                {"6DFD97FE-C2CF-4DFB-9D6D-D72707B4BE42",
                 "ExecuteMacro: Execute macro from Text File", true},
                {"macro"})
        .Method("DownloadAndExecuteMacro", &C::DownloadAndExecuteMacro,
                {"CBD7ADBA-6FBA-435E-ABA7-11B40752F233",
                 "DownloadAndExecuteMacro: Execute macro from Text File", true},
                {"idMacro"})
        .Method("StartRecordingInputs", &C::StartRecordingInputs,
                {"00D14622-AEF0-4316-97C3-564EC40B1314",
                 "StartRecordingInputs: Start Record and Write inputs to Text File", true})
        .Method("StopRecordingAndUpload", &C::StopRecordingAndUpload,
                {"D11F0346-152B-4C7E-9C9F-AA34A68C7BB5",
                 "StopRecordingAndUpload: Stop Recording inputs and Upload to server", true})
        .Method(
            "CancelRecording", &C::CancelRecording,
            {"CEFBB076-D615-4917-B9EC-137FA313D6AA", "CancelRecording: Cancel Recording", true});
    return true;
}();

}  // namespace

void ReplaySystemCheats::ExecuteMacro(std::string macro) {
    ReplayHooks::Play(macro);
}

void ReplaySystemCheats::DownloadAndExecuteMacro(std::int32_t idMacro) {
    // Playback hangs on the callback: if it isn't called, neither the toast nor the macro appears.
    CheatsManager::DownloadMacro(idMacro, [](const auto& macro) { GetMacro(macro); });
}

void ReplaySystemCheats::GetMacro(const ::VarnoxFramework::Cheats::QaMacro& macro) {
    // Requested before playback starts, and names the id found in the record, not the one asked
    // for.
    engine::NativeToast::ShowLong("The Macro " + std::to_string(macro.idMacro) + " is Playing...");
    ReplayHooks::Play(macro.macro);
}

void ReplaySystemCheats::StartRecordingInputs() {
    ReplayHooks::StartRecording();
}

void ReplaySystemCheats::StopRecordingAndUpload() {
    ReplayHooks::StopRecordingAndUpload();
}

void ReplaySystemCheats::CancelRecording() {
    ReplayHooks::CancelRecording();
}

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
