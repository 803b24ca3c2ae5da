#pragma once
// What the replay cheats ask of the macro player and recorder.

#include <string>

namespace VarnoxFramework::Cheats {

class ReplayHooks {
public:
    static void Play(const std::string& macro);
    static void StartRecording();
    // Stops the recording and uploads it as "Recorded macro".
    static void StopRecordingAndUpload();
    static void CancelRecording();
};

}  // namespace VarnoxFramework::Cheats
