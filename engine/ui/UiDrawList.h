#pragma once
// Every graphic the canvases draw, in draw order (last drawn is on top):
// canvases as Canvas.h sorts them, and within a canvas the hierarchy's
// pre-order (a later sibling over an earlier one, a child over its parent).
// The renderer walks this list; the event system's ray cast walks it
// backwards.

#include <vector>

namespace engine::ui {

class Canvas;
class Graphic;

struct UiDrawEntry {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the canvas this graphic sorts with (root or overriding)
    int depth = 0;             // position in the list
};

class UiDrawList {
public:
    // Active, enabled graphics under an enabled canvas.
    static std::vector<UiDrawEntry> Build();
    // The canvases that sort on their own (roots and overriding ones), in draw order.
    static std::vector<Canvas*> SortedCanvases();
};

}  // namespace engine::ui
