#pragma once
// White space as the game's runtime knows it (every Unicode space separator,
// the line and paragraph separators, tab, line feed and the other C0 breaks),
// and trimming it off UTF-8 text. Bytes that are not valid UTF-8 are text.

#include <string_view>

namespace engine {

class TextTrim {
public:
    static bool IsWhiteSpace(char32_t codePoint);
    static std::string_view Trim(std::string_view text);
    static std::string_view TrimStart(std::string_view text);
    static std::string_view TrimEnd(std::string_view text);
    // Empty, or white space only.
    static bool IsBlank(std::string_view text);
};

}  // namespace engine
