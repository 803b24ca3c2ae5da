/*
 * Turns a held press into scroll velocity. The press stores a unit direction and raises a flag,
 * Update hands the view that velocity on each frame while the flag is up, and release only lowers
 * the flag, leaving the view with the last velocity it was given. The remaining public actions set
 * a velocity or position once, with no press needed.
 */
#include "services/widgets/ScrollButton.h"

#include "engine/core/Log.h"

void ScrollButton::OnPointerDown(engine::ui::PointerEventData& /*eventData*/) {
    isPressing = true;
    direction = Normalized(GetDirection());
    currentScrollDirection = direction;
    if (!scrollRect) engine::Log::Error("scrollRect es NULL :: Asignar en el inspector");
}

void ScrollButton::OnPointerUp(engine::ui::PointerEventData& /*eventData*/) {
    isPressing = false;
}

void ScrollButton::Update() {
    // A missing view was reported at the press; no need to repeat it every frame.
    if (isPressing && scrollRect) scrollRect->SetVelocity(direction * scrollForce);
}

void ScrollButton::ApplyScrollForce() {
    // Uses the direction stored by the last OnPointerDown, so a change to myDirection counts here
    // only after the next press.
    SetVelocity(direction * scrollForce);
}

void ScrollButton::ApplyScrollForceToDirection(engine::Vector2 towards) {
    SetVelocity(towards * scrollForce);
}

void ScrollButton::ApplyScrollForceToRight() {
    SetVelocity({-scrollForce, 0});
}

void ScrollButton::MoveScrollToLeft() {
    if (engine::ui::ScrollRect* view = scrollRect.get()) {
        view->SetHorizontalNormalizedPosition(1);
    } else {
        engine::Log::Error("scrollRect es NULL :: Asignar en el inspector");
    }
}

engine::Vector2 ScrollButton::GetDirection() const {
    // The content moves opposite to the side the button names.
    switch (myDirection) {
        case DirectionScrollButton::Left:
            return {1, 0};
        case DirectionScrollButton::Right:
            return {-1, 0};
        case DirectionScrollButton::Bottom:
            return {0, 1};
        default:
            return {0, -1};
    }
}

void ScrollButton::SetVelocity(engine::Vector2 velocity) {
    if (engine::ui::ScrollRect* view = scrollRect.get()) {
        view->SetVelocity(velocity);
    } else {
        engine::Log::Error("scrollRect es NULL :: Asignar en el inspector");
    }
}

engine::Vector2 ScrollButton::Normalized(engine::Vector2 v) {
    float length = v.Magnitude();
    // A vector this short gives the default vector instead of being divided by almost zero.
    return length > 1e-5f ? v / length : engine::Vector2{};
}
