#pragma once
// The clip quads a graphic is drawn through: the rect of every enabled mask
// (Mask or RectMask2D) on the objects above it, up to its root canvas. A
// graphic with drawOutsideMask is drawn outside the nearest Mask instead
// (a highlight's hole), still inside the others.

#include <vector>

#include "engine/render/CanvasSpace.h"
#include "engine/render/Painter.h"

namespace engine::ui {
class Graphic;
}

namespace engine::render {

class MaskClips {
public:
    static std::vector<Clip> For(const ui::Graphic& graphic, const CanvasSpace& space);
    // What For learnt of each object (its masks, whether it sorts apart) holds for one
    // frame's drawing: the renderer forgets it before each.
    static void NewFrame();
};

}  // namespace engine::render
