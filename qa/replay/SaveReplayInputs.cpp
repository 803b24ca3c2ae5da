#include "qa/replay/SaveReplayInputs.h"

#include <stdexcept>

#include "engine/core/StaticReset.h"
#include "qa/replay/WriteReplayInputs.h"

namespace Quorlin::VarnoxFramework::ReplayInputsSystem {

namespace {

engine::Ref<SaveReplayInputs>& Registered() {
    static engine::Ref<SaveReplayInputs> registered;
    static const bool reset = engine::RegisterStaticReset([] { registered = {}; });
    (void)reset;
    return registered;
}

}  // namespace

SaveReplayInputs* SaveReplayInputs::Instance() {
    return Registered().get();
}

void SaveReplayInputs::Awake() {
    if (!Registered()) Registered() = engine::Ref<SaveReplayInputs>(this);
    replayAsString.clear();
}

void SaveReplayInputs::OnEnable() {
    listener_ = WriteReplayInputs::OnWritingInputs().Add(
        Lifetime(), [this](const std::string& macro) { replayAsString = macro; });
}

void SaveReplayInputs::OnDisable() {
    WriteReplayInputs::OnWritingInputs().Remove(listener_);
}

void SaveReplayInputs::OnDestroy() {
    if (Registered().get() == this) Registered() = {};
}

std::string SaveReplayInputs::GetCurrentMacro() const {
    if (replayAsString.empty()) throw std::runtime_error("Macro is Empty");
    return replayAsString;
}

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
