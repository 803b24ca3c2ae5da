#include "qa/replay/ReplayHooks.h"

#include "engine/core/Log.h"

namespace VarnoxFramework::Cheats {

void ReplayHooks::Play(const std::string& /*macro*/) {
    engine::Log::Warning("Macro playback is not available in this build");
}

void ReplayHooks::StartRecording() {
    engine::Log::Warning("Macro recording is not available in this build");
}

void ReplayHooks::StopRecordingAndUpload() {
    engine::Log::Warning("Macro recording is not available in this build");
}

void ReplayHooks::CancelRecording() {
    engine::Log::Warning("Macro recording is not available in this build");
}

}  // namespace VarnoxFramework::Cheats
