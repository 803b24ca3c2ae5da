/*
 * Converts text to percent-encoded form and back, byte by byte, keeping no state between calls.
 * The field functions build on the text ones: encoding escapes each key and value before joining
 * them, and decoding splits on the raw separators before unescaping. That order lets a value hold
 * '&' or '=' and survive the round trip.
 */
#include "engine/net/UrlEncoding.h"

namespace engine {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The byte must come in unsigned, since a negative char shifted right would index outside kHex.
// 0xC3 gives "%C3".
void AppendEscaped(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
}

}  // namespace

std::string UrlEncoding::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c))
            out += ch;
        else
            AppendEscaped(out, c);
    }
    return out;
}

std::string UrlEncoding::EscapePathSegment(std::string_view text) {
    if (!text.empty() && text.find_first_not_of('.') == std::string_view::npos) {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) out += "%2E";
        return out;
    }
    return Escape(text);
}

std::string UrlEncoding::Unescape(std::string_view text, bool plusAsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Both digits must lie inside the text, so a trailing "%4" is copied as it is. "%41" gives
        // 4 * 16 + 1 = 65, an 'A'. Decoded bytes are not read again: "%2541" yields "%41".
        if (c == '%' && i + 2 < text.size()) {
            int hi = HexValue(text[i + 1]);
            int lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += (plusAsSpace && c == '+') ? ' ' : c;
    }
    return out;
}

std::string UrlEncoding::EncodeFields(const TextFields& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        // A written pair leaves at least "=" in out, so empty means this is the first.
        if (!out.empty()) out += '&';
        out += Escape(key);
        out += '=';
        out += Escape(value);
    }
    return out;
}

TextFields UrlEncoding::DecodeFields(std::string_view text) {
    TextFields fields;
    while (!text.empty()) {
        size_t amp = text.find('&');
        std::string_view pair = text.substr(0, amp);
        text = amp == std::string_view::npos ? std::string_view{} : text.substr(amp + 1);
        if (pair.empty()) continue;
        // Only the first '=' splits: "a=b=c" gives the key "a" and the value "b=c".
        size_t eq = pair.find('=');
        std::string_view key = pair.substr(0, eq);
        std::string_view value =
            eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1);
        fields.emplace_back(Unescape(key, true), Unescape(value, true));
    }
    return fields;
}

}  // namespace engine
