/*
 * Keeps a value within a range, draws it through the anchors of a fill and a handle, and turns
 * presses and drags back into values. Changes go through Set, which clamps, compares, redraws and
 * then notifies, so listeners see the visuals already in place. Pointer input passes through
 * UpdateDrag as a 0..1 fraction, with the grab offset recorded by OnPointerDown taken off.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

float Slider::ClampValue(float input) const {
    // The minimum may be larger than the maximum, but std::clamp needs ordered bounds. NaN becomes
    // the lower bound; stored as it is, it would never compare equal in Set.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    float v = std::isnan(input) ? lo : std::clamp(input, lo, hi);
    return whole_ ? std::round(v) : v;
}

float Slider::value() const {
    return whole_ ? std::round(value_) : value_;
}

void Slider::Set(float input, bool sendCallback) {
    float v = ClampValue(input);
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(v);
}

void Slider::SetMinValue(float value) {
    if (value == min_) return;
    min_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (value == max_) return;
    max_ = value;
    Set(value_, true);
    // Set returns early when the value itself still fits, yet its fraction has moved: 5 in 0..10
    // sits at 0.5, in 0..20 at 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (value == whole_) return;
    whole_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction value) {
    direction_ = value;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0;
    // Works for a swapped range as well: minimum 10, maximum 0 and value 8 give -2 / -10 = 0.2.
    return std::clamp((value() - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(min_ + (max_ - min_) * std::clamp(value, 0.0f, 1.0f));
}

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    int a = axis();
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 min{0, 0}, max{1, 1};
        auto* img = fill->gameObject()->GetComponent<Image>();
        // A filled image shows the value by its fill amount and keeps the full anchors; others are
        // resized by moving one anchor edge.
        if (img && img->type == Image::Type::Filled) {
            img->SetFillAmount(n);
        } else if (reversed()) {
            SetAxisOf(min, a, 1 - n);
        } else {
            SetAxisOf(max, a, n);
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 min{0, 0}, max{1, 1};
        // At 0.3 reversed, the handle sits at 0.7 and a resized fill spans 0.7 to 1, so the two
        // meet.
        float at = reversed() ? 1 - n : n;
        SetAxisOf(min, a, at);
        SetAxisOf(max, a, at);
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = handleRect ? handleRect->parentRect()
                          : fillRect ? fillRect->parentRect()
                                     : nullptr;
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            area, eventData.position, eventData.pressEventCamera(), local))
        return;
    Rect r = area->rect();
    int a = axis();
    float span = AxisOf(r.size(), a);
    if (span <= 0) return;
    // For an area starting at -100 and 200 long, a pointer at 50 with no offset gives 150 / 200 =
    // 0.75, or 0.25 when reversed.
    float t =
        std::clamp((AxisOf(local - handleOffset_, a) - AxisOf(r.position(), a)) / span, 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    handleOffset_ = {};
    RectTransform* handle = handleRect.get();
    // Grabbing the handle only records where it was held, so the value does not jump; a press
    // elsewhere moves the value there at once.
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(
                      handle, eventData.position, eventData.pressEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(
                handle, eventData.position, eventData.pressEventCamera(), local))
            handleOffset_ = local;
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine::ui
