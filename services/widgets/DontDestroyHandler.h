#pragma once
// Keeps its object for the whole run: the first one created survives scene
// loads, and any later copy (the same object in a reloaded scene) destroys
// its own object at creation.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneInstance.h"

class DontDestroyHandler : public engine::Component {
    ENGINE_COMPONENT("DontDestroyHandler")
public:
    // The kept instance; none once it is destroyed.
    static DontDestroyHandler* instance();

protected:
    void Awake() override;

private:
    using Registration =
        engine::SceneInstance<DontDestroyHandler, engine::Wins::First, engine::Keep::AcrossLoads>;
};
