#pragma once
// SDL's key codes as the game's.

#include "engine/input/KeyCode.h"

namespace engine::window {

class KeyMap {
public:
    // KeyCode::None for keys the game doesn't know.
    static KeyCode FromSdl(int sdlKey);
};

}  // namespace engine::window
