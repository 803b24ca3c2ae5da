#pragma once
// The skin-colour button: opens the skin swatches, and closes them with
// their disappearing animation.

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
}

class SkinColorController : public engine::Component {
    ENGINE_COMPONENT("SkinColorController")
public:
    engine::Ref<engine::ui::Image> myimage;
    engine::Ref<engine::GameObject> myColorPanel;
    float waitSeconds = 0.3f;

    void changeMyImage();

private:
    engine::Routine Cerrar();
};
