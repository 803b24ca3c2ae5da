#pragma once
// Walks a custom date or time-span format ("dd-MM-yyyy HH:mm:ss",
// "hh\:mm\:ss"): quoted text and backslash escapes are copied as they stand,
// "%x" is the single specifier x (marked `forced`), and every other run of
// one character is handed to `specifier(character, count, false)`. Returns false on a malformed
// pattern or when `specifier` refuses a run.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class CustomFormatPattern {
public:
    using Specifier = std::function<bool(char character, int count, bool forced)>;
    static bool Walk(std::string_view pattern, std::string& out, const Specifier& specifier);
};

}  // namespace engine
