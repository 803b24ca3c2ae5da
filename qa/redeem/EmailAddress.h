#pragma once
// Whether a text is an e-mail address, checked in one pass without
// backtracking (a long typed text can't stall the game).

#include <string_view>

namespace VarnoxFramework::Cheats {

class EmailAddress {
public:
    static bool IsValid(std::string_view text);
};

}  // namespace VarnoxFramework::Cheats
