#pragma once
// For tests that play the game in its window: when the setting
// window.controlsFile names a file, the front end keeps in it the active
// scene and where each shown control is, as fractions of the window
// (top-left origin), so a test clicks a control by name and waits for a
// scene or a control instead of waiting a fixed time:
//
//   scene DressUp
//   control Canvas/StartScreen/PlayButton 0.5000 0.8125
//
// The file is written whole under another name and renamed into place, so a
// reader never sees half of it; it is rewritten only when it changes.

#include <string>

#include "engine/window/WindowLayout.h"

namespace app {

class ControlsFile {
public:
    explicit ControlsFile(std::string path) : path_(std::move(path)) {}
    // The setting's file, or none when it is not set.
    static std::string PathFromSettings();

    // `layout`: where the game's screen sits in a window of windowWidth x windowHeight.
    void Update(engine::window::ViewRect layout, int windowWidth, int windowHeight);
    // The text Update writes, for a screen of screenWidth x screenHeight pixels.
    static std::string Describe(engine::window::ViewRect layout, int windowWidth, int windowHeight,
                                int screenWidth, int screenHeight);

private:
    std::string path_;
    std::string written_;
};

}  // namespace app
