/*
 * Holds the screen's size, refresh rate, density, full-screen flag and orientation as plain values
 * that setters store and getters read back. Nothing here touches a window. The values live in one
 * RunState object, while the four autorotation switches are separate statics with a reset of their
 * own. There is no locking.
 */
#include "engine/core/Screen.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace engine {

namespace {
struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    int refreshRate = 60;
    float dpi = 160;
    bool fullScreen = false;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

// The first call creates the state and registers its reset.
ScreenState& State() {
    return RunState<ScreenState>();
}

// The autorotation switches are put back with the state.
const bool kSwitchesReset = RegisterStaticReset([] {
    // These switches lie outside ScreenState, so its reset does not reach them. The values must
    // agree with the definitions below and with Screen::Reset.
    Screen::autorotateToPortrait = true;
    Screen::autorotateToPortraitUpsideDown = false;
    Screen::autorotateToLandscapeLeft = false;
    Screen::autorotateToLandscapeRight = false;
});
}  // namespace

bool Screen::autorotateToPortrait = true;
bool Screen::autorotateToPortraitUpsideDown = false;
bool Screen::autorotateToLandscapeLeft = false;
bool Screen::autorotateToLandscapeRight = false;

std::string Resolution::ToString() const {
    return std::to_string(width) + " x " + std::to_string(height) + " @ " +
           std::to_string(refreshRate) + "Hz";
}

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return State().dpi;
}
bool Screen::fullScreen() {
    return State().fullScreen;
}

Resolution Screen::currentResolution() {
    return {State().width, State().height, State().refreshRate};
}

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Screen size ignored: " + std::to_string(width) + " x " +
                     std::to_string(height));
        return;
    }
    State().width = width;
    State().height = height;
}

void Screen::SetRefreshRate(int hz) {
    if (hz > 0) State().refreshRate = hz;
}

void Screen::SetDpi(float dpi) {
    // The comparison is false for NaN as well, so NaN, zero and negative values leave the density
    // as it was.
    if (dpi > 0) State().dpi = dpi;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // SetSize may refuse the size and keep the old one; the full-screen flag is stored either way.
    SetSize(width, height);
    State().fullScreen = fullScreen;
}

ScreenOrientation Screen::orientation() {
    return State().orientation;
}
void Screen::SetOrientation(ScreenOrientation value) {
    State().orientation = value;
}

void Screen::Reset() {
    // Assigns into the existing object, so references from State() stay valid. The switches have
    // to be put back by hand.
    State() = ScreenState{};
    autorotateToPortrait = true;
    autorotateToPortraitUpsideDown = false;
    autorotateToLandscapeLeft = false;
    autorotateToLandscapeRight = false;
}

}  // namespace engine
