/*
 * Keeps a copy of the recorder's macro, refreshed through the writing event while this component
 * is enabled.
 */
#include "qa/replay/SaveReplayInputs.h"

#include <stdexcept>

#include "engine/scene/SceneInstance.h"
#include "qa/replay/WriteReplayInputs.h"

namespace Quorlin::VarnoxFramework::ReplayInputsSystem {

namespace {

using Registration = engine::SceneInstance<SaveReplayInputs, engine::Wins::First>;

}  // namespace

SaveReplayInputs* SaveReplayInputs::Instance() {
    return Registration::Get();
}

void SaveReplayInputs::Awake() {
    Registration::Claim(this);
    replayAsString.clear();
}

void SaveReplayInputs::OnEnable() {
    listener_ = WriteReplayInputs::OnWritingInputs().Add(
        Lifetime(), [this](const std::string& macro) { replayAsString = macro; });
}

void SaveReplayInputs::OnDisable() {
    WriteReplayInputs::OnWritingInputs().Remove(listener_);
}

std::string SaveReplayInputs::GetCurrentMacro() const {
    // Callers that can meet an empty macro should ask IsReplayMacroEmpty first.
    if (replayAsString.empty()) throw std::runtime_error("Macro is Empty");
    return replayAsString;
}

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
