#pragma once
// The room's older touch drags, which no scene object carries: a control
// dragged by the finger that pressed it, and a vertical-only drag.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Follows the first touch while the control of its own name is the one selected.
class DragButton : public engine::Component {
    ENGINE_COMPONENT("DragButton")
public:
    float deltaX = 0, deltaY = 0;
    bool moveAllowed = false;

    // With the toggle named "tgDelete" on, the object of this one's name is destroyed.
    void Delete();

protected:
    void Update() override;
};

// Moves up and down only, with a touch that began on its own area.
class DragScriptEditor : public engine::Component {
    ENGINE_COMPONENT("DragScriptEditor")
public:
    float deltaX = 0, deltaY = 0;
    bool entroAqui = false;
    bool moveAllowed = false;

protected:
    void Update() override;
};
