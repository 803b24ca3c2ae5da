#pragma once
// The tutorial overlay's image: drawn (and touched) everywhere except inside
// the hole that the mask above it cuts.

#include "engine/ui/Image.h"

namespace TUTORIAL {

class CutoutMaskUI : public engine::ui::Image {
    ENGINE_COMPONENT("TUTORIAL.CutoutMaskUI")
public:
    CutoutMaskUI() { drawOutsideMask = true; }
};

}  // namespace TUTORIAL
