#pragma once
// Which names a character may be saved under. A character is stored under
// its name as a preference key, its icon is a file named after it, and the
// room finds it as an object by that name, so besides the editor's own rule
// (ControlJuego::hasSpecialChar) a name may not be a key the game uses, one
// of the picture files, the name of an object the scene code looks up, a
// name the room takes for a sticker, or hold control characters.

#include <string_view>

class CharacterNames {
public:
    // True when a save under `name` is refused.
    static bool Rechazado(std::string_view name);
    // The reserved part of the rule alone.
    static bool Reservado(std::string_view name);
    static bool TieneCaracteresDeControl(std::string_view name);
};
