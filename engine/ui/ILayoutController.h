#pragma once
// A component that sets rect sizes or positions during a layout pass: layout
// groups place their children, size fitters size their own object. Widths
// are set first (parents before children), then heights.

namespace engine::ui {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

}  // namespace engine::ui
