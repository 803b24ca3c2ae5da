/*
 * Trims by narrowing a view from either end, one UTF-8 character at a time, so no text is copied.
 * The forward scan decodes where it stands; the backward scan first steps back to a likely lead
 * byte, then checks that the character found there ends exactly at the cut.
 */
#include "engine/core/TextTrim.h"

#include <cstdint>

namespace engine {

namespace {

// Decodes the character at `pos`, giving its length; an invalid byte decodes
// as itself with length 1 (never white space).
char32_t Decode(std::string_view text, size_t pos, size_t& length) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    length = 1;
    if (lead < 0x80) return lead;
    size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // A stray continuation byte or a sequence cut off by the end of the text gives 0xFFFF, which
    // is not white space, so trimming stops there.
    if (extra == 0 || pos + extra >= text.size()) return 0xFFFF;
    // For E3 80 80 the lead leaves 3, and the next two bytes make it 0xC0 and then 0x3000.
    char32_t code = lead & (0x3F >> extra);
    for (size_t i = 1; i <= extra; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return 0xFFFF;
        code = (code << 6) | (byte(pos + i) & 0x3F);
    }
    length = extra + 1;
    return code;
}

// Start of the character that ends at `end` (exclusive).
size_t PreviousStart(std::string_view text, size_t end) {
    size_t start = end - 1;
    // Steps back over at most three continuation bytes, the longest tail a UTF-8 character has.
    while (start > 0 && end - start < 4 &&
           (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    return start;
}

}  // namespace

bool TextTrim::IsWhiteSpace(char32_t c) {
    if (c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0) return true;
    if (c == 0x1680 || (c >= 0x2000 && c <= 0x200A)) return true;
    return c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view TextTrim::TrimStart(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t length = 1;
        if (!IsWhiteSpace(Decode(text, pos, length))) break;
        pos += length;
    }
    return text.substr(pos);
}

std::string_view TextTrim::TrimEnd(std::string_view text) {
    size_t end = text.size();
    while (end > 0) {
        size_t start = PreviousStart(text, end);
        size_t length = 1;
        char32_t code = Decode(text, start, length);
        // With "a" followed by a stray 0x80, the step back lands on "a", whose length 1 falls
        // short of the end, so the byte is kept.
        if (start + length != end || !IsWhiteSpace(code)) break;
        end = start;
    }
    return text.substr(0, end);
}

std::string_view TextTrim::Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

bool TextTrim::IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

}  // namespace engine
