/*
 * Works out the surface-to-screen scale of each axis once, at construction, for the conversions to
 * reuse.
 */
#include "engine/render/SurfaceMapping.h"

#include "engine/core/Screen.h"

namespace engine::render {

SurfaceMapping::SurfaceMapping(int surfaceWidth, int surfaceHeight)
    : SurfaceMapping(surfaceWidth, surfaceHeight, Screen::width(), Screen::height()) {}

// A screen side of zero or less gives scale 1 instead of a division by zero; 960 over 1920 gives
// 0.5.
SurfaceMapping::SurfaceMapping(int surfaceWidth, int surfaceHeight, int screenWidth,
                               int screenHeight)
    : surfaceWidth_(surfaceWidth),
      surfaceHeight_(surfaceHeight),
      screenHeight_(static_cast<float>(screenHeight)),
      scaleX_(screenWidth > 0 ? static_cast<float>(surfaceWidth) / screenWidth : 1.0f),
      scaleY_(screenHeight > 0 ? static_cast<float>(surfaceHeight) / screenHeight : 1.0f) {}

}  // namespace engine::render
