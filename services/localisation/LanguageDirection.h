#pragma once
// Which way a language's lines run; text alignment mirrors with it.

#include <string_view>

namespace Lexiwell {

enum class LanguageDirection { LeftToRight = 0, RightToLeft = 1 };

// "rtl" reads right to left; any other text left to right.
inline LanguageDirection DirectionFromText(std::string_view text) {
    return text == "rtl" ? LanguageDirection::RightToLeft : LanguageDirection::LeftToRight;
}

}  // namespace Lexiwell
