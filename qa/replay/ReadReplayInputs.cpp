/*
 * Plays a macro by handing each line to the handler registered under its first word.
 * StartReadingFile resets the run and enters ReadLineOrLoop, which goes on until a handler stops
 * it, asks to be resumed later, or no line is left. Waits and drags run as coroutines and come
 * back through the function GoOn made. `generation_` changes at each start, at each stop that ends
 * a run, and on destruction, which turns older continuations into no-ops.
 */
#include "qa/replay/ReadReplayInputs.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/NativeToast.h"
#include "engine/scene/SceneInstance.h"
#include "engine/scene/World.h"
#include "qa/replay/MacroText.h"

namespace Quorlin::VarnoxFramework::ReplayInputsSystem {

namespace {

using Registration = engine::SceneInstance<ReadReplayInputs, engine::Wins::First>;

struct PlayerState {
    engine::Event<bool> onReading;
};

PlayerState& State() {
    static auto state = std::make_unique<PlayerState>();
    // A static initialiser runs once, so the reset is registered a single time. The reset swaps in
    // a new PlayerState, so a reference from OnReading() must not be kept across it.
    static const bool reset =
        engine::RegisterStaticReset([] { state = std::make_unique<PlayerState>(); });
    (void)reset;
    return *state;
}

}  // namespace

ReadReplayInputs::ReadReplayInputs() : statesWithId_(ActionStates::CreateAll()) {}

ReadReplayInputs::~ReadReplayInputs() = default;

ReadReplayInputs* ReadReplayInputs::Instance() {
    if (ReadReplayInputs* found = Registration::Get()) return found;
    // Covers a call made before Awake has claimed the registration: the player is searched for and
    // claimed here.
    if (auto* found = engine::Object::FindObjectOfType<ReadReplayInputs>())
        Registration::Claim(found);
    return Registration::Get();
}

engine::Event<bool>& ReadReplayInputs::OnReading() {
    return State().onReading;
}

void ReadReplayInputs::Awake() {
    Registration::Claim(this);
}

void ReadReplayInputs::OnDestroy() {
    ++generation_;
}

void ReadReplayInputs::StartReadingFile(const std::string& macro) {
    engine::NativeToast::ShowLong("Replay is playing");
    // Continuations of a run still in progress are made stale before the new lines replace the old
    // ones.
    ++generation_;
    index = 0;
    blocks_.Clear();
    isReadAllowed = true;
    macroToArray = MacroText::Lines(macro);
    // `isReadAllowed` is already true here, so listeners see IsReading() as true. One that calls
    // StopReadingFile keeps the loop below from reading a line.
    OnReading().Invoke(true);
    ReadLineOrLoop();
}

void ReadReplayInputs::StopReadingFile() {
    // Makes a second stop harmless: the toast and the false event come once per run.
    if (!isReadAllowed) return;
    engine::NativeToast::ShowLong("Replay has ended / stopped");
    isReadAllowed = false;
    ++generation_;
    index = 0;
    blocks_.Clear();
    OnReading().Invoke(false);
}

void ReadReplayInputs::FindWhile() {
    blocks_.Start(LoopBlocks::FindWhile(macroToArray, index));
}

std::function<void()> ReadReplayInputs::GoOn(bool advanceFirst) {
    return [player = engine::Ref<ReadReplayInputs>(this), generation = generation_, advanceFirst] {
        // Three ways to be stale: the player is gone, another run has begun, or playback has
        // stopped. The test precedes Advance, so a leftover cannot shift the index of a newer run.
        if (!player || player->generation_ != generation || !player->isReadAllowed) return;
        if (advanceFirst) player->Advance();
        player->ReadLineOrLoop();
    };
}

void ReadReplayInputs::ReadLineOrLoop() {
    // Example: a handler calls its GoOn function inside Handle and returns Later. That nested call
    // only sets `pending_`, and the check after Handle then loops instead of leaving.
    if (reading_) {  // a handler finished at once: the loop below goes on
        pending_ = true;
        return;
    }
    reading_ = true;
    while (isReadAllowed) {
        // Cleared before each Handle, so a resume is credited only to the line that asked for it.
        pending_ = false;
        std::optional<std::string> line;
        if (blocks_.Active())
            line = blocks_.ReadLoop();
        else if (index >= 0 && index < static_cast<int>(macroToArray.size()))
            line = macroToArray[static_cast<size_t>(index)];
        if (!line) {
            StopReadingFile();
            break;
        }
        auto words = MacroText::Words(*line);
        // A blank line ends playback just as the end of the macro does, without an error in the
        // log.
        if (words.empty()) {
            StopReadingFile();
            break;
        }
        auto handler = statesWithId_.find(words[0]);
        if (handler == statesWithId_.end()) {
            engine::Log::Error("The macro line " + std::to_string(index + 1) + " starts with \"" +
                               words[0] + "\", which is no macro keyword; playback stops");
            StopReadingFile();
            break;
        }
        if (!handler->second->readReplayInputs) handler->second->readReplayInputs = this;
        IActionState::Next next = handler->second->Handle(*this, words);
        if (next == IActionState::Next::Stop) {
            StopReadingFile();
            break;
        }
        // Leaving here keeps `isReadAllowed` true: the run is only suspended until a continuation
        // calls ReadLineOrLoop again.
        if (next == IActionState::Next::Later && !pending_) break;
    }
    reading_ = false;
}

void ReadReplayInputs::WaitThen(double seconds, std::function<void()> then) {
    StartCoroutine(WaitRoutine(seconds, std::move(then)));
}

// `then` is taken by value, so it lives in the coroutine frame across the suspension. The same
// holds for the other routines.
engine::Routine ReadReplayInputs::WaitRoutine(double seconds, std::function<void()> then) {
    co_await engine::WaitForSeconds(seconds);
    then();
}

void ReadReplayInputs::NextFrameThen(std::function<void()> then) {
    StartCoroutine(NextFrameRoutine(std::move(then)));
}

engine::Routine ReadReplayInputs::NextFrameRoutine(std::function<void()> then) {
    co_await engine::NextFrame{};
    then();
}

void ReadReplayInputs::Drag(int finger, engine::Vector2 from, engine::Vector2 to,
                            std::function<void()> then) {
    StartCoroutine(DragRoutine(finger, from, to, std::move(then)));
}

// Does not look at the generation: after a stop the drag still runs on to Ended, so the virtual
// finger is lifted, and a `then` made by GoOn does nothing.
engine::Routine ReadReplayInputs::DragRoutine(int finger, engine::Vector2 from, engine::Vector2 to,
                                              std::function<void()> then) {
    engine::Input::InjectTouch(finger, from, engine::TouchPhase::Began);
    engine::Vector2 p = from;
    double elapsed = 0;
    while (elapsed < kDragSeconds) {
        co_await engine::NextFrame{};
        float t = static_cast<float>(std::clamp(elapsed / kDragSeconds, 0.0, 1.0));
        // Each step covers the share `t` of the distance still left, not of the whole path. With
        // frames of 0.25 s from 0 to 100 the positions are 0, 25, 62.5 and 90.625.
        p = p + (to - p) * t;
        elapsed += engine::Time::deltaTime;
        engine::Input::InjectTouch(finger, p, engine::TouchPhase::Moved);
    }
    co_await engine::NextFrame{};
    engine::Input::InjectTouch(finger, p, engine::TouchPhase::Ended);
    then();
}

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
