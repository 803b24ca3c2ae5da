/*
 * Supplies just the axis to the shared base, 0 for widths and 1 for heights; the flag passed stays
 * true in all four passes.
 */
#pragma once
// Children in a column, top to bottom (or reversed).

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT("engine.ui.VerticalLayoutGroup")
public:
    void CalculateLayoutInputHorizontal() override {
        // LayoutGroup's own step runs ahead of the width calculation; the vertical pass doesn't
        // repeat it.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace engine::ui
