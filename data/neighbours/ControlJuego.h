#pragma once
// The dress-up editor's name check for characters. Kept here until the
// editor's own ControlJuego takes it over.

#include <string_view>

class ControlJuego {
public:
    // True (the editor refuses the name) when the text equals a layer name
    // ("ojos" is refused, "Ojos" is not), contains a character of the
    // editor's punctuation set (the underscore and the full stop among them),
    // or is empty or all white space.
    static bool hasSpecialChar(std::string_view input);
};
