#pragma once
// Holds the macro the recorder is writing or has written.

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Quorlin::VarnoxFramework::ReplayInputsSystem {

class SaveReplayInputs : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.ReplayInputsSystem.SaveReplayInputs")

    static SaveReplayInputs* Instance();
    // Throws std::runtime_error("Macro is Empty") when there is none.
    std::string GetCurrentMacro() const;
    bool IsReplayMacroEmpty() const { return replayAsString.empty(); }
    void ClearReplayMacro() { replayAsString.clear(); }
    const std::string& GetReplayAsString() const { return replayAsString; }

    std::string replayAsString;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ListenerId listener_ = 0;
};

}  // namespace Quorlin::VarnoxFramework::ReplayInputsSystem
