/*
 * Lowercases UTF-8 text by fixed code point ranges, without a locale. ToLowerInvariant decodes one
 * character at a time, maps it through ToLower and encodes it again. ASCII, Latin-1, Latin
 * Extended-A, basic Greek and Cyrillic capitals are mapped; other characters pass through
 * unchanged.
 */
#include "engine/core/TextCase.h"

#include <cstddef>
#include <optional>

#include "engine/core/Utf8Encode.h"

namespace engine {

namespace {

struct Decoded {
    char32_t codePoint;
    size_t length;
};

// One well-formed UTF-8 sequence at the start of `text`, or none.
std::optional<Decoded> DecodeOne(std::string_view text) {
    // The text must not be empty, as its first byte is read at once.
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    // Bytes 0x80 to 0xC1 and those from 0xF5 up cannot start a well-formed sequence and get length
    // 0.
    size_t length = lead < 0x80                   ? 1
                    : lead >= 0xC2 && lead < 0xE0 ? 2
                    : lead >= 0xE0 && lead < 0xF0 ? 3
                    : lead >= 0xF0 && lead < 0xF5 ? 4
                                                  : 0;
    if (length == 0 || length > text.size()) return std::nullopt;
    if (length == 1) return Decoded{lead, 1};
    // Keeps the lead byte's payload bits: the mask is 0x1F for length 2, 0x0F for 3 and 0x07 for
    // 4.
    char32_t cp = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    // Smallest code point for a sequence length, used to refuse overlong forms: E0 80 80 decodes
    // to 0, below 0x800. Surrogates are refused too.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    return Decoded{cp, length};
}

// Latin Extended-A pairs capital and small letters side by side; which of the
// two comes first changes along the block.
char32_t LatinExtendedALower(char32_t cp) {
    // 0x130, the dotted capital I, is left out and stays as it is. In these ranges 0x100 becomes
    // 0x101, and in the odd ones 0x139 becomes 0x13A.
    bool evenCapitals = (cp >= 0x100 && cp <= 0x137 && cp != 0x130) || (cp >= 0x14A && cp <= 0x177);
    bool oddCapitals = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
    if (evenCapitals && cp % 2 == 0) return cp + 1;
    if (oddCapitals && cp % 2 == 1) return cp + 1;
    if (cp == 0x178) return 0xFF;
    return cp;
}

char32_t GreekLower(char32_t cp) {
    // 0x3A2 is an unassigned gap in the capitals. The accented capitals below need offsets of
    // their own, such as 0x388 + 0x25 = 0x3AD.
    if (cp >= 0x391 && cp <= 0x3A9 && cp != 0x3A2) return cp + 0x20;
    if (cp == 0x386) return 0x3AC;
    if (cp >= 0x388 && cp <= 0x38A) return cp + 0x25;
    if (cp == 0x38C) return 0x3CC;
    if (cp == 0x38E || cp == 0x38F) return cp + 0x3F;
    return cp;
}

}  // namespace

char32_t TextCase::ToLower(char32_t cp) {
    if (cp >= 'A' && cp <= 'Z') return cp + 0x20;
    if (cp < 0xC0) return cp;
    // 0xD7 is the multiplication sign, which sits among the capitals but has no small form.
    if (cp <= 0xDE) return cp == 0xD7 ? cp : cp + 0x20;
    if (cp >= 0x100 && cp <= 0x17F) return LatinExtendedALower(cp);
    if (cp >= 0x386 && cp <= 0x3A9) return GreekLower(cp);
    if (cp >= 0x400 && cp <= 0x40F) return cp + 0x50;
    if (cp >= 0x410 && cp <= 0x42F) return cp + 0x20;
    return cp;
}

std::string TextCase::ToLowerInvariant(std::string_view text) {
    std::string out;
    // The mappings keep a character's encoded length, so the output needs as many bytes as the
    // input.
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        auto decoded = DecodeOne(text.substr(pos));
        if (!decoded) {
            // A malformed byte is copied as it is and decoding resumes at the next one, so bad
            // input is kept and the loop still advances.
            out += text[pos++];
            continue;
        }
        AppendUtf8(ToLower(decoded->codePoint), out);
        pos += decoded->length;
    }
    return out;
}

}  // namespace engine
