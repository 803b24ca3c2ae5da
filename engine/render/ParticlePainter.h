#pragma once
// Draws the live particles of every playing effect as round dots of their
// size and colour, seen through the main camera.

#include "engine/render/Painter.h"
#include "engine/render/SurfaceMapping.h"

namespace engine::render {

class ParticlePainter {
public:
    static void Paint(Painter& raster, const SurfaceMapping& mapping);
};

}  // namespace engine::render
