#pragma once
// The clipboard: the system's while a window is open, else one kept in
// memory (headless runs and tests).

#include <string>

namespace engine {

class Clipboard {
public:
    static void SetText(const std::string& text);
    static std::string GetText();
};

}  // namespace engine
