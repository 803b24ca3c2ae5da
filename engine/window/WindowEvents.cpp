/*
 * Passes each SDL event on to the app, the game's input or the ad on screen. Handle sorts by type
 * and leaves window and mouse button events to their own methods; mouse positions go through
 * ToScreen, which asks for the layout's current place every time. While an ad is up, presses, the
 * wheel and typed text are kept from the game, but motion and releases still pass, so nothing
 * stays held down behind the ad.
 */
#include "engine/window/WindowEvents.h"

#include <SDL2/SDL.h>

#include "engine/ads/AdService.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/window/AdOverlay.h"
#include "engine/window/KeyMap.h"

namespace engine::window {

namespace {

// SDL numbers buttons from 1 (left, middle, right); the game from 0 (left, right, middle).
int ButtonOf(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            // Buttons the game has no number for; HandleMouseButton drops them.
            return -1;
    }
}

}  // namespace

// A show that is still current but already closed doesn't count.
bool WindowEvents::AdShowing() const {
    auto show = AdService::Instance().CurrentShow();
    return show && !show->Closed();
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            app_.Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event);
            break;
        case SDL_MOUSEMOTION:
            // Skips the mouse events SDL makes up from touches.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                MoveMouseTo(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID)
                HandleMouseButton(event, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            if (!AdShowing())
                Input::ScrollMouse(
                    {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
            break;
        case SDL_KEYDOWN:
            // The system's key repeats are dropped, so a held key is pressed once.
            if (!event.key.repeat && !AdShowing()) {
                KeyCode key = KeyMap::FromSdl(event.key.keysym.sym);
                if (key != KeyCode::None) Input::PressKey(key);
            }
            break;
        case SDL_KEYUP: {
            // Not held back by an ad, or a key that was down when the ad came up would stay
            // pressed.
            KeyCode key = KeyMap::FromSdl(event.key.keysym.sym);
            if (key != KeyCode::None) Input::ReleaseKey(key);
            break;
        }
        case SDL_TEXTINPUT:
            if (!AdShowing()) Input::TypeText(event.text.text);
            break;
        default:
            break;
    }
}

void WindowEvents::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            app_.Quit();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!app_.paused()) app_.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // A minimised window can come back maximised, so both events resume the app.
            if (app_.paused()) app_.SetPaused(false);
            if (onExposed) onExposed();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            app_.SetFocused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            app_.SetFocused(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // SDL also sends this event for sizes the program sets itself, so the callback can run
            // as a result of its own resize.
            if (onResized) onResized(event.window.data1, event.window.data2);
            if (onExposed) onExposed();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
            if (onExposed) onExposed();
            break;
        default:
            break;
    }
}

// A point in the left or top bar comes out negative: with the layout at x 200, a mouse at 150 is
// passed on as -50.
Vector2 WindowEvents::ToScreen(int x, int y) const {
    ViewRect view = layout_();
    return Input::FromWindowPixels(static_cast<float>(x - view.x), static_cast<float>(y - view.y),
                                   view.width, view.height);
}

void WindowEvents::MoveMouseTo(int x, int y) {
    Input::MoveMouse(ToScreen(x, y));
}

void WindowEvents::HandleMouseButton(const SDL_Event& event, bool pressed) {
    int button = ButtonOf(event.button.button);
    if (button < 0) return;
    if (pressed && AdShowing()) {
        // Presses of the other buttons do nothing to the ad, and the game doesn't get them either.
        if (button == 0) {
            AdOverlay::Tap(*AdService::Instance().CurrentShow(),
                           ToScreen(event.button.x, event.button.y));
        }
        return;
    }
    // A release always reaches the game, so a finger held when an ad came up is let go.
    MoveMouseTo(event.button.x, event.button.y);
    // The mouse has just been moved to the event's own point, so the button acts there even if no
    // motion event came first.
    if (pressed)
        Input::PressMouseButton(button);
    else
        Input::ReleaseMouseButton(button);
}

}  // namespace engine::window
