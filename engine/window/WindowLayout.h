#pragma once
// Where the portrait layout sits in a window of any shape: the largest
// rectangle of the layout's aspect that fits, centred, with bars around it;
// and a window size that never exceeds the display.

namespace engine::window {

struct ViewRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ViewRect&) const = default;
};

class WindowLayout {
public:
    // The layout's rectangle inside a window of this size (empty when the window is).
    static ViewRect Letterbox(int windowWidth, int windowHeight, int layoutWidth, int layoutHeight);
    // The size scaled down, keeping its aspect, until it fits in the display's area
    // (unchanged when it already fits or the area is unknown).
    static void FitWithin(int& width, int& height, int areaWidth, int areaHeight);
};

}  // namespace engine::window
