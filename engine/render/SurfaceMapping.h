#pragma once
// The one place a screen point (origin bottom-left, y up, in the screen's
// pixels) becomes a surface pixel (origin top-left, y down), scaled when the
// surface is not the screen's size (a screenshot at another size).

#include "engine/core/Math.h"

namespace engine::render {

class SurfaceMapping {
public:
    // Against the current Screen size.
    SurfaceMapping(int surfaceWidth, int surfaceHeight);
    SurfaceMapping(int surfaceWidth, int surfaceHeight, int screenWidth, int screenHeight);

    Vector2 ToSurface(Vector2 screen) const {
        return {screen.x * scaleX_, (screenHeight_ - screen.y) * scaleY_};
    }
    Vector2 ToScreen(Vector2 surface) const {
        return {surface.x / scaleX_, screenHeight_ - surface.y / scaleY_};
    }
    int surfaceWidth() const { return surfaceWidth_; }
    int surfaceHeight() const { return surfaceHeight_; }
    // Surface pixels per screen pixel, vertically.
    float scale() const { return scaleY_; }

private:
    int surfaceWidth_, surfaceHeight_;
    float screenHeight_;
    float scaleX_, scaleY_;
};

}  // namespace engine::render
