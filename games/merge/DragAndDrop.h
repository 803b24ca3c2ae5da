#pragma once
// While a cat is dragged it follows the pointer, on the canvas plane 100
// units in front of the main camera.

#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

class DragAndDrop : public engine::Component, public engine::ui::IDragHandler {
    ENGINE_COMPONENT("DragAndDrop")
public:
    static constexpr float kDepth = 100;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
};
