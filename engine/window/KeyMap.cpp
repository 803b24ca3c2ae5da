/*
 * Translates SDL key codes into the game's own. Letters, digits, keypad digits 1 to 9 and function
 * keys are consecutive in SDL and are shifted by arithmetic; other keys go through a table, and a
 * key in neither gives None.
 */
#include "engine/window/KeyMap.h"

#include <SDL2/SDL_keycode.h>

#include <unordered_map>

namespace engine::window {

namespace {

// Needs KeyCode to list each run in SDL's order without gaps: SDLK_c is 2 past SDLK_a, so it
// becomes the value 2 past KeyCode::A.
KeyCode Offset(KeyCode first, int by) {
    return static_cast<KeyCode>(static_cast<int>(first) + by);
}

const std::unordered_map<int, KeyCode>& Named() {
    // Built on the first call and kept, so the reference handed out stays valid.
    static const std::unordered_map<int, KeyCode> keys = {
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_TAB, KeyCode::Tab},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_DELETE, KeyCode::Delete},
        {SDLK_KP_0, KeyCode::Keypad0},
        {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
        {SDLK_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_HOME, KeyCode::Home},
        {SDLK_END, KeyCode::End},
        {SDLK_PAGEUP, KeyCode::PageUp},
        {SDLK_PAGEDOWN, KeyCode::PageDown},
        {SDLK_RSHIFT, KeyCode::RightShift},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_RALT, KeyCode::RightAlt},
        {SDLK_LALT, KeyCode::LeftAlt},
        {SDLK_MENU, KeyCode::Menu},
        {SDLK_APPLICATION, KeyCode::Menu},
    };
    return keys;
}

}  // namespace

KeyCode KeyMap::FromSdl(int key) {
    if (key >= SDLK_a && key <= SDLK_z) return Offset(KeyCode::A, key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return Offset(KeyCode::Alpha0, key - SDLK_0);
    // SDL numbers keypad 0 after keypad 9, so the run starts at 1 and 0 sits in the table.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return Offset(KeyCode::Keypad1, key - SDLK_KP_1);
    if (key >= SDLK_F1 && key <= SDLK_F12) return Offset(KeyCode::F1, key - SDLK_F1);
    auto found = Named().find(key);
    return found == Named().end() ? KeyCode::None : found->second;
}

}  // namespace engine::window
