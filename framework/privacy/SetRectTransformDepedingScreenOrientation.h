#pragma once
// Copies the position and size of one of two template rectangles onto its
// own, by the way the screen is held, once, when created.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class RectTransform;
}

namespace Quorlin::VarnoxFramework {

class SetRectTransformDepedingScreenOrientation : public engine::Component {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.SetRectTransformDepedingScreenOrientation")

    engine::Ref<engine::ui::RectTransform> setLandscape;
    engine::Ref<engine::ui::RectTransform> setPortraitscape;

protected:
    void Awake() override;
};

}  // namespace Quorlin::VarnoxFramework
