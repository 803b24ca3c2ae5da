#pragma once
// The game screen: its size in pixels (a portrait 1080x1920 unless the front
// end says otherwise), resolution, orientation and safe area. This is the
// window or the headless virtual screen, never the monitor.

#include <string>

namespace engine {

enum class ScreenOrientation {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
    // "1080 x 1920 @ 60Hz"
    std::string ToString() const;
};

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int width();
    static int height();
    static float dpi();
    static bool fullScreen();
    static Resolution currentResolution();

    // The front end reports the screen's size here (a resize, or its startup size).
    static void SetSize(int width, int height);
    static void SetRefreshRate(int hz);
    static void SetDpi(float dpi);
    // Asked by the game; the front end reads the request and resizes its window.
    static void SetResolution(int width, int height, bool fullScreen);

    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation value);
    static bool autorotateToPortrait, autorotateToPortraitUpsideDown;
    static bool autorotateToLandscapeLeft, autorotateToLandscapeRight;

    static void Reset();
};

}  // namespace engine
