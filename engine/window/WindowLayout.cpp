/*
 * Computes where the layout sits and how large a window may be, from sizes alone and without
 * calling SDL.
 */
#include "engine/window/WindowLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::window {

ViewRect WindowLayout::Letterbox(int windowWidth, int windowHeight, int layoutWidth,
                                 int layoutHeight) {
    if (windowWidth <= 0 || windowHeight <= 0 || layoutWidth <= 0 || layoutHeight <= 0) return {};
    double aspect = static_cast<double>(layoutWidth) / layoutHeight;
    ViewRect r;
    if (windowWidth >= windowHeight * aspect) {
        // Wider than the layout: bars left and right.
        r.height = windowHeight;
        // A 1920 x 1080 window with a 1080 x 1920 layout gives 607.5, rounded to 608, and x = 656.
        // The clamp keeps at least one pixel in very thin windows.
        r.width = std::clamp(static_cast<int>(std::lround(windowHeight * aspect)), 1, windowWidth);
    } else {
        r.width = windowWidth;
        r.height = std::clamp(static_cast<int>(std::lround(windowWidth / aspect)), 1, windowHeight);
    }
    // An odd pixel left over goes to the right or bottom bar.
    r.x = (windowWidth - r.width) / 2;
    r.y = (windowHeight - r.height) / 2;
    return r;
}

void WindowLayout::FitWithin(int& width, int& height, int areaWidth, int areaHeight) {
    if (width <= 0 || height <= 0 || areaWidth <= 0 || areaHeight <= 0) return;
    if (width <= areaWidth && height <= areaHeight) return;
    // The tighter side decides; the clamps below stop rounding from passing the area.
    double scale =
        std::min(static_cast<double>(areaWidth) / width, static_cast<double>(areaHeight) / height);
    width = std::clamp(static_cast<int>(std::lround(width * scale)), 1, areaWidth);
    height = std::clamp(static_cast<int>(std::lround(height * scale)), 1, areaHeight);
}

}  // namespace engine::window
