#pragma once
// Base of the layout groups: places the active children (in sibling order,
// skipping ones that ignore layout) inside its rect minus the padding, and
// reports the size it needs to the layout above it.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    static constexpr std::string_view kTypeName = "engine.ui.LayoutGroup";
    std::string_view TypeName() const override { return kTypeName; }

    LayoutGroup();

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    RectTransform* rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

protected:
    void CollectChildren();
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // 0 at the start of the axis (left, top), 1 at its end.
    float GetAlignmentOnAxis(int axis) const;
    // Where content of the given size starts so that it sits at the child alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child along an axis from the left (x) or top (y) edge of this rect.
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float scale = 1) const;
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size,
                           float scale) const;

    std::vector<RectTransform*> rectChildren_;

private:
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine::ui
