#pragma once
// Placed in the boot scene so the saved-variable store starts early: it
// initialises the store when created and removes itself on its first frame.

#include "engine/scene/Component.h"

namespace Quorlin::VarnoxFramework {

class SaveManagerInitializator : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.SaveManagerInitializator")

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Quorlin::VarnoxFramework
