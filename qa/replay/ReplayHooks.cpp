/*
 * Forwards the replay cheats to the player and recorder of the current scene. Starting either one
 * without its component logs an error, while stopping or cancelling without a recorder does
 * nothing.
 */
#include "qa/replay/ReplayHooks.h"

#include "engine/core/Log.h"
#include "qa/replay/ReadReplayInputs.h"
#include "qa/replay/WriteReplayInputs.h"

namespace VarnoxFramework::Cheats {

using Quorlin::VarnoxFramework::ReplayInputsSystem::ReadReplayInputs;
using Quorlin::VarnoxFramework::ReplayInputsSystem::WriteReplayInputs;

void ReplayHooks::Play(const std::string& macro) {
    if (auto* player = ReadReplayInputs::Instance())
        player->StartReadingFile(macro);
    else
        engine::Log::Error("No macro player in this scene");
}

void ReplayHooks::StartRecording() {
    if (auto* recorder = WriteReplayInputs::Instance())
        recorder->StartRecording();
    else
        engine::Log::Error("No macro recorder in this scene");
}

void ReplayHooks::StopRecordingAndUpload() {
    if (auto* recorder = WriteReplayInputs::Instance()) recorder->StopRecordingAndUpload();
}

void ReplayHooks::CancelRecording() {
    // Nothing is uploaded, but the recorder keeps its text until the next recording begins.
    if (auto* recorder = WriteReplayInputs::Instance()) recorder->StopRecording();
}

}  // namespace VarnoxFramework::Cheats
