/*
 * Gathers the children a layout places, keeps its size totals per axis, and turns edge positions
 * into anchors, sizes and anchored positions. The layout pass runs the horizontal input step
 * first, so the child list refilled there serves the steps after it. Totals are indexed by axis: 0
 * for width, 1 for height.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

LayoutGroup::LayoutGroup() {
    LayoutRebuilder::Track(this);
}

RectTransform* LayoutGroup::rectTransform() const {
    return RectTransform::Of(gameObject());
}

void LayoutGroup::CollectChildren() {
    // Cleared before the object check, so a group without an object ends with no children rather
    // than old pointers.
    rectChildren_.clear();
    if (!gameObject()) return;
    for (Transform* child : transform()->children()) {
        GameObject* o = child->gameObject();
        if (!o->activeInHierarchy()) continue;
        auto* rt = o->GetComponent<RectTransform>();
        if (rt && !LayoutUtility::IgnoresLayout(rt)) rectChildren_.push_back(rt);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding +
                     static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float available = AxisOf(rectTransform()->rect().size(), axis);
    // Negative when the content overflows. With width 200, padding 10 on both sides and content
    // 100, the surplus is 80, so centred content starts at 10 + 40 = 50.
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) +
           surplus * GetAlignmentOnAxis(axis);
}

// The fourth argument is a scale, not a size; the child's sizeDelta serves as its size.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float scale) const {
    SetChildAlongAxis(child, axis, pos, AxisOf(child->sizeDelta(), axis), scale);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size,
                                    float scale) const {
    if (!child) return;
    Vector2 min = child->anchorMin(), max = child->anchorMax(), delta = child->sizeDelta();
    float edge = axis == 0 ? 0.0f : 1.0f;  // x from the left edge, y from the top edge
    SetAxisOf(min, axis, edge);
    SetAxisOf(max, axis, edge);
    // With both anchors on one edge the parent adds nothing, so sizeDelta is the size itself.
    SetAxisOf(delta, axis, size);
    child->SetAnchors(min, max);
    child->SetSizeDelta(delta);
    // Read back so that the other axis keeps its position.
    Vector2 anchored = child->anchoredPosition();
    float p = AxisOf(child->pivot(), axis);
    // For pos 10, size 100, pivot 0.5 and scale 1 this gives 60 on x and -60 on y, as y points up.
    SetAxisOf(anchored, axis, axis == 0 ? pos + size * p * scale : -pos - size * (1 - p) * scale);
    child->SetAnchoredPosition(anchored);
}

}  // namespace engine::ui
