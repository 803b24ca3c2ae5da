#pragma once
// The macro player: reads a macro line by line and injects what each line
// says (taps, swipes and pinches of two virtual fingers, waits, field text)
// into the engine's input, so the UI reacts as to a finger. From the first
// "While" line on it plays the macro's blocks (LoopChunk.h). It steps
// through lines in a loop, never by recursion.
//
// A wait or drag resumes playback through a continuation that carries the
// run's generation, so one left over from a stopped run starts nothing.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "qa/replay/IActionState.h"
#include "qa/replay/LoopChunk.h"

namespace Quorlin::VarnoxFramework::ReplayInputsSystem {

class ReadReplayInputs : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.ReplayInputsSystem.ReadReplayInputs")

    static constexpr double kDragSeconds = 1.0;

    ReadReplayInputs();
    ~ReadReplayInputs() override;

    static ReadReplayInputs* Instance();
    static engine::Event<bool>& OnReading();

    void StartReadingFile(const std::string& macro);
    void StopReadingFile();
    bool IsReading() const { return isReadAllowed; }

    // Used by the handlers.
    void Advance() { ++index; }
    // From the current "While" line on, the macro plays by its blocks.
    void FindWhile();
    // Runs `then` after `seconds` of frame time, if this run is still playing.
    void WaitThen(double seconds, std::function<void()> then);
    // Runs `then` once the next frame's input has been taken in.
    void NextFrameThen(std::function<void()> then);
    // Drags virtual finger `finger` over a second; `then` runs when it ends.
    void Drag(int finger, engine::Vector2 from, engine::Vector2 to, std::function<void()> then);
    // A continuation that goes on reading (first moving past the current
    // line, when asked), if this run is still playing.
    std::function<void()> GoOn(bool advanceFirst = false);

    std::vector<std::string> macroToArray;
    int index = 0;
    bool isReadAllowed = false;
    int widthSaved = 0;
    int heightSaved = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ReadLineOrLoop();
    engine::Routine WaitRoutine(double seconds, std::function<void()> then);
    engine::Routine NextFrameRoutine(std::function<void()> then);
    engine::Routine DragRoutine(int finger, engine::Vector2 from, engine::Vector2 to,
                                std::function<void()> then);

    std::map<std::string, std::unique_ptr<IActionState>> statesWithId_;
    LoopBlocks blocks_;
    std::uint64_t generation_ = 0;
    bool reading_ = false;  // inside ReadLineOrLoop: continuations only queue
    bool pending_ = false;
};

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
