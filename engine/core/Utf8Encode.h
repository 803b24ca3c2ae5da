#pragma once
// Writes one code point as UTF-8. The caller passes a valid scalar value
// (no surrogates, at most U+10FFFF).

#include <string>

namespace engine {

void AppendUtf8(char32_t codePoint, std::string& out);

}  // namespace engine
