#pragma once
// The merge scene's interface manager as the shared services see it: whether
// one is loaded. The merge game's HUD (MergeUIManager, games/merge/) derives
// from it and registers itself here when it is created; a later one removes
// its own object.

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

class UIManager : public engine::Component {
    ENGINE_COMPONENT("UIManager")
public:
    // The loaded merge interface; none while no merge scene is loaded.
    static UIManager* instance() { return Registration::Get(); }

protected:
    using Registration = engine::SceneInstance<UIManager, engine::Wins::First>;
    void Awake() override;
};
