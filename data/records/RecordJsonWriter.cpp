/*
 * Appends integers and quoted strings to the writer's output buffer. Text() copies the leading run
 * that needs no escaping in one go and hands the rest to EscapedText(), which checks each
 * non-ASCII sequence with Utf8Length() before copying it.
 */
#include "data/records/RecordJsonWriter.h"

#include <charconv>

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Bytes from 0x80 up count too, as they must be validated even when they end up copied unchanged.
bool NeedsEscape(unsigned char c) {
    return c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
}

// Length of the well-formed UTF-8 sequence starting at text[i], or 0.
size_t Utf8Length(std::string_view text, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    // Continuation bytes (0x80 to 0xBF) can't start a sequence, and 0xC0 and 0xC1 could only start
    // overlong ones, so they all give 0.
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    }
    unsigned char second = byte(i + 1);
    if (lead == 0xE0 && second < 0xA0) return 0;  // overlong
    if (lead == 0xED && second > 0x9F) return 0;  // surrogate
    if (lead == 0xF0 && second < 0x90) return 0;  // overlong
    if (lead == 0xF4 && second > 0x8F) return 0;  // past U+10FFFF
    return length;
}

}  // namespace

void RecordJsonWriter::Integer(int64_t value) {
    // The longest value, the int64_t minimum, takes 20 characters, so the conversion can't run out
    // of room.
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_.append(digits, end);
}

void RecordJsonWriter::Text(std::string_view text) {
    out_.push_back('"');
    size_t plain = 0;
    while (plain < text.size() && !NeedsEscape(static_cast<unsigned char>(text[plain]))) ++plain;
    out_.append(text.substr(0, plain));
    if (plain < text.size()) EscapedText(text.substr(plain));
    out_.push_back('"');
}

void RecordJsonWriter::EscapedText(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            size_t length = Utf8Length(text, i);
            out_.append(length ? text.substr(i, length) : kReplacement);
            // The loop's own ++i covers the last byte. An invalid byte advances by one only: E2 82
            // followed by 'A' yields two replacements, then 'A'.
            if (length) i += length - 1;
            continue;
        }
        switch (c) {
            case '"':
                out_.append("\\\"");
                break;
            case '\\':
                out_.append("\\\\");
                break;
            case '\b':
                out_.append("\\b");
                break;
            case '\f':
                out_.append("\\f");
                break;
            case '\n':
                out_.append("\\n");
                break;
            case '\r':
                out_.append("\\r");
                break;
            case '\t':
                out_.append("\\t");
                break;
            default:
                if (c < 0x20) {
                    const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
                    out_.append(escape, sizeof escape);
                } else {
                    out_.push_back(static_cast<char>(c));
                }
        }
    }
}
