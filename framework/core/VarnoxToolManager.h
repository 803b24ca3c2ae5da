#pragma once
// Base of the framework managers the registry initialises at start.

#include "engine/scene/Component.h"

namespace Quorlin::VarnoxFramework {

class VarnoxToolManager : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.VarnoxToolManager")
    virtual void Init() = 0;
};

}  // namespace Quorlin::VarnoxFramework
