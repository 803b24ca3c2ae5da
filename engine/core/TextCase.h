#pragma once
// Culture-free letter case for UTF-8 text, as the game's runtime does it
// with its invariant culture: Latin (with Latin-1 and Latin Extended-A),
// Greek and Cyrillic capitals become small letters; everything else, and
// bytes that are not valid UTF-8, stay as they are.

#include <string>
#include <string_view>

namespace engine {

class TextCase {
public:
    static std::string ToLowerInvariant(std::string_view text);
    static char32_t ToLower(char32_t codePoint);
};

}  // namespace engine
