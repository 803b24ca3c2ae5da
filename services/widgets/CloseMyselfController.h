#pragma once
// Hides its own object; bound to a control or an animation event.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class CloseMyselfController : public engine::Component {
    ENGINE_COMPONENT("CloseMyselfController")
public:
    void DesactiveMyself() { gameObject()->SetActive(false); }
};
