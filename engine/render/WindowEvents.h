#pragma once
// What the desktop window's events mean to the game: the mouse is finger 0
// (its left button), Esc is the phone's back key, typed text goes to the
// focused field, minimising pauses the app and restoring resumes it, focus
// changes are passed on, and closing the window asks the app to quit.
// While an ad is on screen, taps go to the ad instead of the game.

#include <functional>
#include <utility>

union SDL_Event;

namespace engine {
class Application;
}

namespace engine::render {

class WindowEvents {
public:
    // The window's size in window coordinates (mouse positions are in them).
    using SizeSource = std::function<std::pair<int, int>()>;

    WindowEvents(Application& app, SizeSource windowSize)
        : app_(app), windowSize_(std::move(windowSize)) {}

    void Handle(const SDL_Event& event);
    // Called with the new window size (window coordinates) after the player resized it.
    std::function<void(int width, int height)> onResized;

private:
    void HandleWindow(const SDL_Event& event);
    void HandleMouseButton(const SDL_Event& event, bool pressed);
    void MoveMouseTo(int x, int y);
    bool AdShowing() const;

    Application& app_;
    SizeSource windowSize_;
};

}  // namespace engine::render
