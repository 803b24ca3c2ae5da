#pragma once
// For tests that play the game in its window: when the setting
// window.controlsFile names a file, the front end keeps in it the active
// scene, how many pictures it has shown, and where each shown control is,
// as fractions of the window (top-left origin): its centre, then its
// rectangle's width and height. A test clicks a control by name (or a point
// inside it), and waits for a scene, a control, or a picture that stopped
// changing, instead of waiting a fixed time:
//
//   scene DressUp
//   drawn 212
//   control Canvas/StartScreen/PlayButton 0.5000 0.8125 0.4000 0.0600
//
// While an ad covers the game its close button is the only control
// ("AdOverlay/Close"): taps go to the ad then. The file is written whole
// under another name and renamed into place, so a reader never sees half of
// it; it is rewritten only when it changes.

#include <string>

#include "engine/window/WindowLayout.h"

namespace app {

class ControlsFile {
public:
    explicit ControlsFile(std::string path) : path_(std::move(path)) {}
    // The setting's file, or none when it is not set.
    static std::string PathFromSettings();

    // `layout`: where the game's screen sits in a window of windowWidth x windowHeight;
    // `picturesDrawn`: how many pictures the window has shown so far.
    void Update(engine::window::ViewRect layout, int windowWidth, int windowHeight,
                long picturesDrawn);
    // The text Update writes, for a screen of screenWidth x screenHeight pixels.
    static std::string Describe(engine::window::ViewRect layout, int windowWidth, int windowHeight,
                                int screenWidth, int screenHeight, long picturesDrawn);

private:
    std::string path_;
    std::string written_;
};

}  // namespace app
