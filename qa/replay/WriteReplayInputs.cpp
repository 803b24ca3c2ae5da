/*
 * Records touches as macro lines while both `isWriting` and `IsWriteAllowed` are set. Update
 * follows each finger from Began to its end and then writes a tap, swipe or pinch, with a Wait
 * line before it. A tap may also put a listener on the selected text field, which writes a Field
 * line when the edit ends. Every written line goes through WriteLine, which publishes the whole
 * macro so far. StopRecording leaves the text in place, which is why the upload can stop first and
 * read it afterwards.
 */
#include "qa/replay/WriteReplayInputs.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/NativeToast.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneInstance.h"
#include "engine/ui/EventSystem.h"
#include "framework/time/NTimeManager.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/replay/MacroText.h"
#include "qa/replay/SaveReplayInputs.h"
#include "qa/replay/VirtualKeyBoard.h"

namespace Quorlin::VarnoxFramework::ReplayInputsSystem {

namespace {

using Registration = engine::SceneInstance<WriteReplayInputs, engine::Wins::First>;

struct RecorderState {
    engine::Event<const std::string&> onWriting;
};

RecorderState& State() {
    static auto state = std::make_unique<RecorderState>();
    static const bool reset =
        engine::RegisterStaticReset([] { state = std::make_unique<RecorderState>(); });
    (void)reset;
    return *state;
}

float Distance(engine::Vector2 a, engine::Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

std::string Point(engine::Vector2 p) {
    // The space between the two numbers is what MacroText::Words later splits at.
    return MacroText::FormatNumber(p.x) + " " + MacroText::FormatNumber(p.y);
}

}  // namespace

WriteReplayInputs* WriteReplayInputs::Instance() {
    return Registration::Get();
}

engine::Event<const std::string&>& WriteReplayInputs::OnWritingInputs() {
    return State().onWriting;
}

void WriteReplayInputs::Awake() {
    Registration::Claim(this);
}

void WriteReplayInputs::OnDestroy() {
    // The listener's lambda captures `this`, so it must not outlive the recorder on the field.
    if (watchedField_) watchedField_->onEndEdit.RemoveListener(fieldListener_);
}

void WriteReplayInputs::StartRecording() {
    engine::NativeToast::ShowLong("Recording starts in 1 second...");
    // The name matches the CancelInvoke in StopRecording, so a stop within this second keeps the
    // recording from beginning.
    Invoke("BeginRecording", 1.0, [this] { BeginRecording(); });
}

void WriteReplayInputs::BeginRecording() {
    macro_.clear();
    // The saved copy is cleared too, since it is otherwise replaced only when the first line is
    // written.
    if (auto* save = SaveReplayInputs::Instance()) save->ClearReplayMacro();
    fingers_.clear();
    gestureHadTwoFingers_ = false;
    isPinch = false;
    isWriting = true;
    IsWriteAllowed = true;
    // `timer` counts the whole recording for display; `actualTime` counts from the last written
    // gesture.
    actualTime = 0;
    timer = 0;
    creationTime = Quorlin::TimeManager::NTimeManager::CurrentTime();
}

void WriteReplayInputs::StopRecording() {
    engine::NativeToast::ShowLong("Recording has being stopped");
    CancelInvoke("BeginRecording");
    isWriting = false;
    IsWriteAllowed = false;
    actualTime = 0;
    timer = 0;
    fingers_.clear();
}

void WriteReplayInputs::StopRecordingAndUpload() {
    StopRecording();
    // Happens when no touch began during the recording, since the first one writes the first line.
    if (macro_.empty()) {
        engine::Log::Error("Macro is Empty");
        return;
    }
    ::VarnoxFramework::Cheats::CheatsManager::UploadMacro(kUploadName, "", macro_, creationTime);
}

std::string WriteReplayInputs::GetActualTimer() const {
    // The fraction is cut off, not rounded: 75.9 gives "1:15" and 5 gives "0:05".
    int seconds = static_cast<int>(timer);
    std::string secondsText = std::to_string(seconds % 60);
    if (secondsText.size() < 2) secondsText = "0" + secondsText;
    return std::to_string(seconds / 60) + ":" + secondsText;
}

void WriteReplayInputs::WriteLine(const std::string& line) {
    macro_ += line + "\n";
    OnWritingInputs().Invoke(macro_);
}

void WriteReplayInputs::WriteGesture(const std::string& line) {
    // A gesture is written when it ends, so this wait covers the pause before it and the gesture's
    // own length. For the first gesture it counts from the start of the recording.
    WriteLine("Wait " + MacroText::FormatNumber(static_cast<float>(actualTime)));
    WriteLine(line);
    actualTime = 0;
}

void WriteReplayInputs::WatchSelectedField() {
    auto* events = engine::ui::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    auto* field = selected ? selected->GetComponent<engine::ui::InputField>() : nullptr;
    // A tap on the on-screen keyboard's keys edits the field the keyboard holds.
    auto* keyboard = VirtualKeyBoard::Instance();
    if (!field && keyboard && keyboard->IsShown()) field = keyboard->InputFieldSelected.get();
    // A field already watched is left alone; a second listener would write its text twice.
    if (!field || field == watchedField_.get()) return;
    if (watchedField_) watchedField_->onEndEdit.RemoveListener(fieldListener_);
    watchedField_ = field;
    fieldListener_ = field->onEndEdit.AddListener(Lifetime(), [this](const std::string& text) {
        if (isWriting && IsWriteAllowed) {
            std::string escaped;
            // A line feed in the text would split the macro line in two, so it is written as a
            // backslash and an n.
            for (char c : text) escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
            WriteLine("Field " + escaped);
        }
        // The listener serves one edit and then removes itself, whether or not a line was written.
        // Another tap on the field is needed to watch it again.
        if (watchedField_) watchedField_->onEndEdit.RemoveListener(fieldListener_);
        watchedField_ = {};
    });
}

void WriteReplayInputs::Update() {
    const auto& touches = engine::Input::touches();
    if (!isWriting || !IsWriteAllowed) {
        // What goes on while the tool window is held is not recorded.
        fingers_.clear();
        return;
    }
    timer += engine::Time::deltaTime;
    actualTime += engine::Time::deltaTime;
    for (const engine::Touch& touch : touches) {
        if (touch.phase == engine::TouchPhase::Began) {
            // Comes before the first Wait. It records the screen's resolution, since points are
            // written in raw pixels and playback needs the recorded size to scale them.
            if (macro_.empty())
                WriteLine("Resolution " + engine::Screen::currentResolution().ToString());
            // A new gesture starts only when no finger is down. Until then `gestureHadTwoFingers_`
            // stays set, so the last finger of a pinch is not written as a tap or swipe.
            if (fingers_.empty()) {
                gestureHadTwoFingers_ = false;
                isPinch = false;
            }
            fingers_[touch.fingerId] = {touch.position, touch.position};
            if (fingers_.size() >= 2) gestureHadTwoFingers_ = true;
            continue;
        }
        auto finger = fingers_.find(touch.fingerId);
        // Also covers a finger held down through a pause: the pause cleared the map, so it is
        // ignored until it begins again.
        if (finger == fingers_.end()) continue;  // began before the recording
        finger->second.position = touch.position;
        bool ended =
            touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
        if (!ended) continue;
        if (gestureHadTwoFingers_) {
            // Runs at the first lift, while both fingers are still in the map. `isPinch` prevents
            // a second line if a lifted finger comes down again while the other stays.
            if (!isPinch && fingers_.size() == 2) {
                auto first = fingers_.begin();
                auto second = std::next(first);
                // Both fingers must have moved far enough; with one at rest, nothing is written
                // for the gesture.
                if (Distance(first->second.start, first->second.position) > kPinchPixels &&
                    Distance(second->second.start, second->second.position) > kPinchPixels) {
                    WriteGesture("Pinch " + Point(first->second.start) + " " +
                                 Point(first->second.position) + " " + Point(second->second.start) +
                                 " " + Point(second->second.position));
                    isPinch = true;
                }
            }
        } else if (touch.phase == engine::TouchPhase::Ended) {
            const Finger& f = finger->second;
            // Compares only the start and end points, so a finger that circles back to where it
            // began counts as a tap.
            if (Distance(f.start, f.position) > kSwipePixels) {
                WriteGesture("Swipe " + Point(f.start) + " " + Point(f.position));
            } else {
                WriteGesture("Tap " + Point(f.position));
                // Called after the tap is written, so the Field line follows the tap that opened
                // the field.
                WatchSelectedField();
            }
        }
        // Kept last because `f` and the pinch points refer to entries of this map.
        fingers_.erase(finger);
    }
}

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
