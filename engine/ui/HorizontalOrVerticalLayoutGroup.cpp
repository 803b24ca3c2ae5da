/*
 * Measures and places children for both rows and columns; axis 0 is width, 1 is height, and
 * isVertical says which way the children run. CalcAlongAxis turns the children's sizes into the
 * group's totals, and SetChildrenAlongAxis later compares those totals with the real rect to
 * decide each child's share. Both read the children through GetChildSizes and ScaleOf, so
 * measuring and placing must keep using the same rules.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float HorizontalOrVerticalLayoutGroup::ScaleOf(RectTransform* child, int axis) const {
    bool use = axis == 0 ? childScaleWidth : childScaleHeight;
    if (!use) return 1;
    Vector3 s = child->transform()->localScale;
    return axis == 0 ? s.x : s.y;
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool control,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!control) {
        // An uncontrolled child has one fixed size, so its minimum and preferred sizes are equal
        // and shrinking the group cannot change it.
        min = AxisOf(child->sizeDelta(), axis);
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Force expand raises flexible size to at least 1; a child already asking for more keeps its
    // larger share.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float padding =
        static_cast<float>(axis == 0 ? this->padding.horizontal() : this->padding.vertical());
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True when measuring across the run of children: the height of a row or the width of a
    // column. There the largest child counts instead of the sum.
    bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        float scale = ScaleOf(child, axis);
        if (alongOtherAxis) {
            totalMin = std::max(min * scale + padding, totalMin);
            totalPreferred = std::max(preferred * scale + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min * scale + spacing;
            totalPreferred += preferred * scale + spacing;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !rectChildren_.empty()) {
        // The loop adds a spacing after every child, so the last one is removed. Minimums of 50
        // and 70 with padding 20 and spacing 10 give 20 + 60 + 80 - 10 = 150.
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = AxisOf(rectTransform()->rect().size(), axis);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    float padding =
        static_cast<float>(axis == 0 ? this->padding.horizontal() : this->padding.vertical());
    bool alongOtherAxis = isVertical != (axis == 1);
    // Reverses a copy, so rectChildren_ keeps its order for later passes.
    std::vector<RectTransform*> children = rectChildren_;
    if (reverseArrangement) std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        float inner = size - padding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, control, expand, min, preferred, flexible);
            float scale = ScaleOf(child, axis);
            // With size 100 and padding 20, a child of minimum 10 and preferred 50 gets 50, or the
            // full inner 80 if it is flexible.
            float required = std::clamp(inner, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required * scale);
            if (control) {
                SetChildAlongAxis(child, axis, start, required, scale);
            } else {
                // The child keeps its size and is only shifted inside its slot: a 50 wide child in
                // a slot of 80 at alignment 0.5 moves by 15.
                float inCell = (required - AxisOf(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxis(child, axis, start + inCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? this->padding.left : this->padding.top);
    float flexibleMultiplier = 0;
    // Room beyond the preferred total goes to flexible children; if there are none, the whole
    // block is aligned instead. A surplus of 100 over a flexible total of 2 adds 50 per unit.
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
        else
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float lerp = 0;
    // Between the minimum and preferred totals all children grow by the same fraction: at size 150
    // with totals of 100 and 200, a child of 40 to 80 gets 60. Equal totals are skipped to avoid
    // dividing by zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        lerp = std::clamp(
            (size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
            0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        float scale = ScaleOf(child, axis);
        float childSize = min + (preferred - min) * lerp + flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize, scale);
        } else {
            float inCell = (childSize - AxisOf(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + inCell, scale);
        }
        pos += childSize * scale + spacing;
    }
}

}  // namespace engine::ui
