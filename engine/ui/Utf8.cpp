/*
 * Walks UTF-8 text one sequence at a time. Every reader steps by SequenceLength, so decoding,
 * counting and cutting agree on where characters begin. A byte that starts no complete sequence is
 * a step of one, which keeps the walks advancing on malformed input.
 */
#include "engine/ui/Utf8.h"

#include "engine/core/Utf8Encode.h"

namespace engine::ui {

size_t Utf8::SequenceLength(std::string_view text, size_t i) {
    auto byte = static_cast<unsigned char>(text[i]);
    size_t n = byte < 0x80           ? 1
               : (byte >> 5) == 0x6  ? 2
               : (byte >> 4) == 0xE  ? 3
               : (byte >> 3) == 0x1E ? 4
                                     : 1;
    // Truncated or broken sequences give up only their first byte, so the next character survives:
    // C3 41 reads as one bad byte, then "A".
    if (i + n > text.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return 1;
    return n;
}

std::vector<char32_t> Utf8::Decode(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        size_t n = SequenceLength(text, i);
        auto lead = static_cast<unsigned char>(text[i]);
        // For E2 82 AC the lead leaves 0x2; the next bytes add six bits each, giving 0x82 and then
        // 0x20AC.
        char32_t cp = n == 1   ? (lead < 0x80 ? lead : 0xFFFD)
                      : n == 2 ? (lead & 0x1F)
                      : n == 3 ? (lead & 0x0F)
                               : (lead & 0x07);
        for (size_t k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

std::string Utf8::Encode(char32_t cp) {
    std::string out;
    // Surrogates and values past 0x10FFFF have no valid UTF-8 form, so the replacement character
    // is written instead.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    AppendUtf8(cp, out);
    return out;
}

std::string Utf8::Encode(const std::vector<char32_t>& codePoints) {
    std::string out;
    for (char32_t cp : codePoints) out += Encode(cp);
    return out;
}

size_t Utf8::Length(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i += SequenceLength(text, i)) ++count;
    return count;
}

std::string Utf8::Prefix(std::string_view text, size_t count) {
    size_t i = 0;
    for (size_t n = 0; n < count && i < text.size(); ++n) i += SequenceLength(text, i);
    return std::string(text.substr(0, i));
}

std::string Utf8::DropLast(std::string_view text) {
    // Trails one step behind i and ends at the start of the final character: for the three bytes
    // of "aé" it stops at 1, leaving "a".
    size_t last = 0;
    for (size_t i = 0; i < text.size(); i += SequenceLength(text, i)) last = i;
    return std::string(text.substr(0, text.empty() ? 0 : last));
}

}  // namespace engine::ui
