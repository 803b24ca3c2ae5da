#pragma once
// What the desktop window's events mean to the game: the mouse is finger 0
// (its left button), Esc is the phone's back key, typed text goes to the
// focused field, minimising pauses the app and restoring resumes it, focus
// changes are passed on, and closing the window asks the app to quit.
// While an ad is on screen, taps go to the ad instead of the game.

#include <functional>
#include <utility>

#include "engine/window/WindowLayout.h"

union SDL_Event;

#include "engine/core/Math.h"

namespace engine {
class Application;
}

namespace engine::window {

class WindowEvents {
public:
    // Where the layout sits in the window, in window coordinates (mouse positions are in
    // them); a point in the bars around it lies off the screen.
    using LayoutSource = std::function<ViewRect()>;

    WindowEvents(Application& app, LayoutSource layout) : app_(app), layout_(std::move(layout)) {}

    void Handle(const SDL_Event& event);
    // Called with the new window size (window coordinates) after the player resized it.
    std::function<void(int width, int height)> onResized;
    // Called when the window's picture must be drawn again (uncovered, shown, restored).
    std::function<void()> onExposed;

private:
    void HandleWindow(const SDL_Event& event);
    void HandleMouseButton(const SDL_Event& event, bool pressed);
    void MoveMouseTo(int x, int y);
    Vector2 ToScreen(int x, int y) const;
    bool AdShowing() const;

    Application& app_;
    LayoutSource layout_;
};

}  // namespace engine::window
