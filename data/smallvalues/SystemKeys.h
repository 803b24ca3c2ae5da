#pragma once
// Every preference key the game uses for itself, in one place. A saved
// character is stored under its name as a key, so the small-value store
// refuses a name found here.

#include <string_view>

class SystemKeys {
public:
    // True for a key of the list, or one that starts with a family prefix
    // ("GameplayReady" + any world name). Case matters, as it does for keys.
    static bool Contains(std::string_view key);
};
