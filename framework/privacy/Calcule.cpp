/*
 * Computes the cell size once in Start, so turning the screen later does not resize the cells.
 */
#include "framework/privacy/Calcule.h"

#include "engine/core/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/privacy/AncestorRect.h"
#include "framework/privacy/ScreenShape.h"

namespace Quorlin::VarnoxFramework {

void Calcule::Start() {
    auto* rect = AncestorRect::Find(transform(), 3);
    if (!Grid || !rect) {
        engine::Log::Warning(Describe() + " has no grid or no rectangle to fit");
        return;
    }
    engine::ui::Rect r = rect->rect();
    bool landscape = ScreenShape::IsLandscape();
    const auto& pad = Grid->padding;
    // The whole spacing and padding come off each cell: a landscape width of 1000 with spacing 10
    // and side padding totalling 20 gives 500 - 30 = 470.
    float width = (landscape ? r.width / 2 : r.width) - (Grid->spacing.x + pad.horizontal());
    float height = (landscape ? r.height : r.height / 2) - (Grid->spacing.y + pad.vertical());
    Grid->cellSize = {width, height};
}

}  // namespace Quorlin::VarnoxFramework
