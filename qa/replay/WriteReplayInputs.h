#pragma once
// The macro recorder: turns the real touches of the screen into macro lines
// (taps, swipes, two-finger pinches, text typed into fields, and the waits
// between them). Only gestures that happened are written: a touch that began
// before the recording or while the tool window was held is left out, a
// pinch writes nothing more when its fingers lift, and a gesture is a swipe
// or a tap by how far the finger moved.

#include <map>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/InputField.h"

namespace Quorlin::VarnoxFramework::ReplayInputsSystem {

class WriteReplayInputs : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.ReplayInputsSystem.WriteReplayInputs")

    static constexpr float kSwipePixels = 50;
    static constexpr float kPinchPixels = 20;
    static constexpr const char* kUploadName = "Recorded macro";

    static WriteReplayInputs* Instance();
    static engine::Event<const std::string&>& OnWritingInputs();

    void StartRecording();
    void StopRecording();
    // Stops the recording and uploads it to the QA server.
    void StopRecordingAndUpload();
    // "m:ss" of the recording's time.
    std::string GetActualTimer() const;
    const std::string& macro() const { return macro_; }

    bool isWriting = false;
    bool IsWriteAllowed = false;
    double timer = 0;
    double actualTime = 0;
    bool isPinch = false;
    // Game time when the recording began, sent with an upload.
    engine::DateTime creationTime;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Finger {
        engine::Vector2 start;
        engine::Vector2 position;
    };
    void BeginRecording();
    void WriteLine(const std::string& line);
    void WriteGesture(const std::string& line);
    void WatchSelectedField();

    std::string macro_;
    std::map<int, Finger> fingers_;  // fingers whose touch began while recording
    bool gestureHadTwoFingers_ = false;
    engine::Ref<engine::ui::InputField> watchedField_;
    engine::ListenerId fieldListener_ = 0;
};

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
