#pragma once
// Children in a row or a column with spacing. With child control on, the
// group sizes the children between their min and preferred sizes, sharing
// any room left over by flexible size (force expand counts every child as
// flexible); without it, children keep their sizes and are only placed.

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool control, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
    float ScaleOf(RectTransform* child, int axis) const;
};

}  // namespace engine::ui
