/*
 * Scrolls a content rectangle behind a viewport by drag, wheel, scrollbars and its own momentum.
 * ComputeBounds expresses both rectangles in the viewport's local space, and CalculateOffset tells
 * from them how far the content must shift to cover the view again; dragging, clamped wheel steps
 * and gliding take their limits from it. Input handlers move the content at once, while LateUpdate
 * glides it when no drag is on, measures the drag's velocity and reports changes to the bars and
 * listeners. That measurement needs the position stored by an earlier LateUpdate, so the stored
 * values are renewed last.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine::ui {

namespace {

// Turns an overshoot into the part of it that is shown, which grows ever more slowly and stays
// below viewSize. For a view of 100, an overshoot of 10 shows about 5.2 and one of 100 about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float k = 1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1);
    return k * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards target (the usual game smoothing step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below from meeting a zero smoothing time.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or passed the target, from either side; it then lands exactly on
    // it and the velocity becomes zero.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

}  // namespace

// Without a viewport the object's own rectangle serves, and Of adds one if there is none.
RectTransform* ScrollRect::viewRect() const {
    return viewport ? viewport.get() : RectTransform::Of(gameObject());
}

ScrollRect::Bounds ScrollRect::ComputeBounds() const {
    Bounds b;
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    if (!view || !c) return b;
    b.view = view->rect();
    // Going through world corners takes in the content's scale and rotation; the result is the
    // upright box around the four corners.
    auto corners = c->GetWorldCorners();
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (Vector3 w : corners) {
        Vector3 p = view->transform()->InverseTransformPoint(w);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    Rect r = Rect::MinMax(x0, y0, x1, y1);
    Vector2 size = r.size(), center = r.center(), pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        // Content smaller than the view is widened to the view's size, growing away from its
        // pivot, so the rest of the code can count on content at least as large as the view. With
        // a view of 0 to 100, content from 60 to 100 and pivot 1, the excess is 60 and the centre
        // goes from 80 to 50: the box becomes 0 to 100 and the top edge stays put.
        float excess = AxisOf(b.view.size(), a) - AxisOf(size, a);
        if (excess <= 0) continue;
        SetAxisOf(center, a, AxisOf(center, a) - excess * (AxisOf(pivot, a) - 0.5f));
        SetAxisOf(size, a, AxisOf(b.view.size(), a));
    }
    b.content = {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    return b;
}

// 0 shows the content's left or bottom end, 1 its right or top end. Content of 300 in a view of
// 100 hides 200; if 50 of that lies before the view, the result is 0.25.
float ScrollRect::NormalizedPosition(int axis) const {
    Bounds b = ComputeBounds();
    float contentSize = AxisOf(b.content.size(), axis), viewSize = AxisOf(b.view.size(), axis);
    float viewMin = AxisOf(b.view.min(), axis), contentMin = AxisOf(b.content.min(), axis);
    // With nothing hidden the division below would be by about zero, so the answer is just one end
    // or the other.
    if (contentSize - viewSize <= 0.0001f) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (contentSize - viewSize);
}

Vector2 ScrollRect::normalizedPosition() const {
    return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

// The inverse of NormalizedPosition: it finds where the content's lower edge should be and shifts
// the anchored position by the difference. For 0.25 with 200 hidden, that edge goes 50 before the
// view's.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    Bounds b = ComputeBounds();
    float hidden = AxisOf(b.content.size(), axis) - AxisOf(b.view.size(), axis);
    float wantedMin = AxisOf(b.view.min(), axis) - value * hidden;
    Vector2 anchored = c->anchoredPosition();
    float next = AxisOf(anchored, axis) + wantedMin - AxisOf(b.content.min(), axis);
    if (std::fabs(next - AxisOf(anchored, axis)) > 0.01f) {
        SetAxisOf(anchored, axis, next);
        c->SetAnchoredPosition(anchored);
        // Otherwise the remaining momentum would carry the content away from the place just set.
        SetAxisOf(velocity_, axis, 0);
    }
}

// Gives the correction to add once the content has moved by delta, zero on an axis that does not
// scroll. With a view of 0 to 100 and content from -20 to 280, a delta of 50 puts the lower edge
// at 30 and gives -30. As the content is never smaller than the view, a gap can open on one side
// only.
Vector2 ScrollRect::CalculateOffset(const Bounds& b, Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    for (int a = 0; a < 2; ++a) {
        if (!(a == 0 ? horizontal : vertical)) continue;
        float min = AxisOf(b.content.min(), a) + AxisOf(delta, a);
        float max = AxisOf(b.content.max(), a) + AxisOf(delta, a);
        float minOffset = AxisOf(b.view.min(), a) - min;
        float maxOffset = AxisOf(b.view.max(), a) - max;
        if (minOffset < -0.001f)
            SetAxisOf(offset, a, minOffset);
        else if (maxOffset > 0.001f)
            SetAxisOf(offset, a, maxOffset);
    }
    return offset;
}

// The way in for drag, wheel and glide, where an axis that is switched off keeps its present
// position.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (!(position == now)) c->SetAnchoredPosition(position);
}

bool ScrollRect::LocalCursor(const PointerEventData& eventData, Vector2& local) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(
        viewRect(), eventData.position, eventData.pressEventCamera(), local);
}

// Pressing down stops a glide at once, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() ||
        !content)
        return;
    // From where the finger went down, so the content follows it exactly (the drag threshold
    // included).
    pointerStart_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(
        viewRect(), eventData.pressPosition, eventData.pressEventCamera(), pointerStart_);
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left ||
        !isActiveAndEnabled() || !content)
        return;
    Vector2 cursor;
    if (!LocalCursor(eventData, cursor)) return;
    // Worked out from the start of the drag rather than from the last event, so the elastic
    // damping is not applied again to a position already damped.
    Vector2 position = contentStart_ + (cursor - pointerStart_);
    Bounds b = ComputeBounds();
    // The bounds describe the content where it is now, so the delta is measured from there and not
    // from contentStart_.
    Vector2 offset = CalculateOffset(b, position - content->anchoredPosition());
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        // The offset has put the content back at the edge; this lets part of the overshoot show
        // again. An offset of -100 in a view of 100 leaves it about 35.5 past the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, b.view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, b.view.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // The velocity is left alone, so LateUpdate can glide on from the drag.
    if (eventData.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content) return;
    // Anchored y grows upwards, so a positive wheel y moves the content down and shows what lies
    // above.
    Vector2 delta{eventData.scrollDelta.x, -eventData.scrollDelta.y};
    // With one scrolling axis, the stronger of the two wheel directions drives it, so a sideways
    // wheel also moves a vertical list.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    } else if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped)
        position =
            position + CalculateOffset(ComputeBounds(), position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
    // Lasts until the end of the next LateUpdate and makes the spring in Glide three times slower,
    // so it pulls back less against the wheel.
    scrolling_ = true;
}

// Moves each axis by one frame: the spring while elastic content is out of bounds, else the
// decaying momentum, else a stop.
void ScrollRect::Glide(const Bounds& b, Vector2 offset, float dt) {
    Vector2 position = content->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
        float v = AxisOf(velocity_, a);
        if (movementType == MovementType::Elastic && AxisOf(offset, a) != 0) {
            float smooth = scrolling_ ? elasticity * 3 : elasticity;
            float p = AxisOf(position, a);
            SetAxisOf(position, a, SmoothDamp(p, p + AxisOf(offset, a), v, smooth, dt));
            if (std::fabs(v) < 1) v = 0;
        } else if (inertia) {
            // The rate is the share of velocity left after one second, whatever the frame rate: at
            // 0.25, a velocity of 1000 is 500 after half a second.
            v *= std::pow(decelerationRate, dt);
            // The decay alone would never reach zero, and LateUpdate would go on gliding.
            if (std::fabs(v) < 1) v = 0;
            SetAxisOf(position, a, AxisOf(position, a) + v * dt);
        } else {
            v = 0;
        }
        SetAxisOf(velocity_, a, v);
    }
    // The content has not been moved yet, so the caller's bounds still match its anchored
    // position.
    if (movementType == MovementType::Clamped)
        position = position + CalculateOffset(b, position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = static_cast<float>(Time::unscaledDeltaTime);
    Bounds b = ComputeBounds();
    Vector2 offset = CalculateOffset(b, {});
    bool moving = velocity_.x != 0 || velocity_.y != 0 || offset.x != 0 || offset.y != 0;
    if (!dragging_ && moving && dt > 0) Glide(b, offset, dt);
    if (dragging_ && inertia && dt > 0) {
        // Blends in the speed since the stored position, to smooth out uneven drag events: a frame
        // of 0.02 seconds takes 20% of the difference, and one of 0.1 or longer takes all of it.
        Vector2 fresh = (content->anchoredPosition() - previousPosition_) / dt;
        velocity_ = velocity_ + (fresh - velocity_) * std::min(dt * 10, 1.0f);
    }
    // Gliding may have moved the content since the first call.
    b = ComputeBounds();
    // A resized view or content counts as a change too, since it alters the bars even when the
    // position stays.
    if (!(b.view == previousView_) || !(b.content == previousContent_) ||
        !(content->anchoredPosition() == previousPosition_)) {
        UpdateScrollbars(b, offset);
        onValueChanged.Invoke(normalizedPosition());
        previousView_ = b.view;
        previousContent_ = b.content;
        previousPosition_ = content->anchoredPosition();
    }
    scrolling_ = false;
}

void ScrollRect::UpdateScrollbars(const Bounds& b, Vector2 offset) {
    Scrollbar* bars[2] = {horizontalScrollbar.get(), verticalScrollbar.get()};
    for (int a = 0; a < 2; ++a) {
        Scrollbar* bar = bars[a];
        if (!bar) continue;
        float contentSize = AxisOf(b.content.size(), a);
        float viewSize = AxisOf(b.view.size(), a);
        // The handle shows the visible share of the content and shrinks with the overshoot: a view
        // of 100 over 400 gives 0.25, and 0.2 when pulled 20 too far.
        bar->SetSize(
            contentSize > 0
                ? std::clamp((viewSize - std::fabs(AxisOf(offset, a))) / contentSize, 0.0f, 1.0f)
                : 1.0f);
        // A notifying call would come back through the listeners added in OnEnable and could stop
        // the momentum.
        bar->SetValueWithoutNotify(NormalizedPosition(a));
    }
}

// The handles returned here are kept so that OnDisable can remove these same listeners.
void ScrollRect::OnEnable() {
    if (Scrollbar* h = horizontalScrollbar.get())
        hListener_ = h->onValueChanged.AddListener(
            Lifetime(), [this](float v) { SetHorizontalNormalizedPosition(v); });
    if (Scrollbar* v = verticalScrollbar.get())
        vListener_ = v->onValueChanged.AddListener(
            Lifetime(), [this](float value) { SetVerticalNormalizedPosition(value); });
}

void ScrollRect::OnDisable() {
    if (Scrollbar* h = horizontalScrollbar.get()) h->onValueChanged.RemoveListener(hListener_);
    if (Scrollbar* v = verticalScrollbar.get()) v->onValueChanged.RemoveListener(vListener_);
    // A drag cut off by disabling must not go on, nor an old glide resume, when the object is
    // enabled again.
    dragging_ = false;
    velocity_ = {};
}

}  // namespace engine::ui
