/*
 * Places a handle on its track through anchors and turns drags back into a value. Code and drags
 * both change the value through Set, which redraws and notifies only when the value as read has
 * changed. A drag relies on OnBeginDrag having run first, since that stores the grab offset OnDrag
 * subtracts.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

float Scrollbar::value() const {
    float v = value_;
    // The stored value stays unsnapped and is rounded on each read: with 5 steps, 0.3 reads as
    // round(1.2) / 4 = 0.25.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    return v;
}

void Scrollbar::Set(float input, bool sendCallback) {
    float old = value();
    value_ = std::isnan(input) ? 0.0f : std::clamp(input, 0.0f, 1.0f);
    // Both sides are snapped, so a move inside one step raises nothing.
    if (old == value()) return;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value());
}

void Scrollbar::SetSize(float value) {
    size_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    UpdateVisuals();
}

int Scrollbar::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    int a = axis();
    float start = value() * (1 - size_);
    // Value 0.25 with size 0.2 starts at 0.2, or at 1 - 0.2 - 0.2 = 0.6 when reversed.
    if (reversed()) start = 1 - start - size_;
    Vector2 min{0, 0}, max{1, 1};
    SetAxisOf(min, a, start);
    SetAxisOf(max, a, start + size_);
    handle->SetAnchors(min, max);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    offset_ = {};
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(
            handle, eventData.pressPosition, eventData.pressEventCamera(), local))
        offset_ = local - handle->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    RectTransform* handle = handleRect.get();
    RectTransform* track = handle ? handle->parentRect() : nullptr;
    if (!track) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            track, eventData.position, eventData.pressEventCamera(), local))
        return;
    int a = axis();
    Rect r = track->rect();
    // The handle can travel only what its own length leaves free: a track of 200 with size 0.2
    // gives 160. At size 1 nothing is left, and the check below avoids dividing by zero.
    float span = AxisOf(r.size(), a) * (1 - size_);
    if (span <= 0) return;
    float handleStart =
        AxisOf(local - offset_, a) - AxisOf(r.position(), a) - AxisOf(handle->rect().size(), a) / 2;
    float t = std::clamp(handleStart / span, 0.0f, 1.0f);
    SetValue(reversed() ? 1 - t : t);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine::ui
