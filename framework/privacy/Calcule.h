#pragma once
// Sizes a grid's cells from its great-grandparent's rectangle, on its first
// frame: two columns in landscape, two rows in portrait.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class GridLayoutGroup;
}

namespace Quorlin::VarnoxFramework {

class Calcule : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.Calcule")

    engine::Ref<engine::ui::GridLayoutGroup> Grid;

protected:
    void Start() override;
};

}  // namespace Quorlin::VarnoxFramework
