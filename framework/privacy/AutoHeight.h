#pragma once
// Makes a layout element as tall as its grandparent's rectangle, on its first frame.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class LayoutElement;
}

namespace Quorlin::VarnoxFramework {

class AutoHeight : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.AutoHeight")

    engine::Ref<engine::ui::LayoutElement> layoutElementComponent;

protected:
    void Start() override;
};

}  // namespace Quorlin::VarnoxFramework
