#pragma once
// A hold-to-scroll button: while pressed, it keeps its scroll view's content
// moving in its direction at scrollForce units per second.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ScrollRect.h"
#include "services/widgets/DirectionScrollButton.h"

class ScrollButton : public engine::Component,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler {
    ENGINE_COMPONENT("ScrollButton")
public:
    DirectionScrollButton myDirection = DirectionScrollButton::Left;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    float scrollForce = 500;
    float decelerationRate = 5;  // kept for the scenes that set it; the glide is the view's own
    bool isPressing = false;
    engine::Vector2 currentScrollDirection;
    engine::Vector2 direction;

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

    void ApplyScrollForce();
    void ApplyScrollForceToDirection(engine::Vector2 towards);
    void ApplyScrollForceToRight();
    // Shows the right end of the content (horizontal position 1).
    void MoveScrollToLeft();
    // The direction of myDirection, without changing anything.
    engine::Vector2 GetDirection() const;

protected:
    void Update() override;

private:
    void SetVelocity(engine::Vector2 velocity);
    static engine::Vector2 Normalized(engine::Vector2 v);
};
