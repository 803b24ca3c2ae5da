/*
 * Parses, formats and generates 16-byte identifiers. Parsing trims the text and hands it to one
 * parser per form. Inside a parser, helpers advance a cursor over what they have matched, and a
 * failure at any point gives nullopt, so a partly filled value never gets out. Formatting walks
 * the bytes once and puts the separators in between. Only the generator keeps state from one call
 * to the next.
 */
#include "engine/core/Guid.h"

#include "engine/core/Log.h"
#include "engine/core/RandomStream.h"
#include "engine/core/TextScanner.h"

namespace engine {
namespace {

constexpr const char* kHex = "0123456789abcdef";
// Byte counts of the five hyphen-separated groups.
constexpr int kGroups[5] = {4, 2, 2, 2, 6};

// Gives -1 for a character that is not a hex digit, which ReadHexBytes tests for. 'B' is lowered
// to 'b' and gives 11.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = TextScanner::Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// High half first: 0xA7 is written as "a7".
void AppendHex(std::string& out, uint8_t b) {
    out += kHex[b >> 4];
    out += kHex[b & 15];
}

// Reads 2*count hex digits into bytes starting at `at`.
bool ReadHexBytes(std::string_view text, size_t& pos, Guid::Bytes& bytes, int at, int count) {
    // Checked for the whole run at once, so text[pos + 1] below stays inside the text.
    if (pos + 2 * count > text.size()) return false;
    for (int i = 0; i < count; ++i) {
        int hi = HexValue(text[pos]), lo = HexValue(text[pos + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes[at + i] = static_cast<uint8_t>(hi * 16 + lo);
        pos += 2;
    }
    return true;
}

std::optional<Guid> ParseN(std::string_view t) {
    Guid::Bytes bytes{};
    size_t pos = 0;
    // ReadHexBytes accepts text that goes on after its digits, so the exact length has to be
    // tested here.
    if (t.size() != 32 || !ReadHexBytes(t, pos, bytes, 0, 16)) return std::nullopt;
    return Guid(bytes);
}

std::optional<Guid> ParseD(std::string_view t) {
    Guid::Bytes bytes{};
    size_t pos = 0;
    int at = 0;
    if (t.size() != 36) return std::nullopt;
    // 36 characters are 32 digits and 4 hyphens, so t[pos++] stays in range. `at` starts the
    // groups at bytes 0, 4, 6, 8 and 10.
    for (int g = 0; g < 5; ++g) {
        if (g > 0 && t[pos++] != '-') return std::nullopt;
        if (!ReadHexBytes(t, pos, bytes, at, kGroups[g])) return std::nullopt;
        at += kGroups[g];
    }
    return Guid(bytes);
}

std::optional<Guid> ParseWrapped(std::string_view t, char open, char close) {
    // The size is tested first, so front() and back() are not called on an empty view.
    if (t.size() != 38 || t.front() != open || t.back() != close) return std::nullopt;
    return ParseD(t.substr(1, 36));
}

// Moves `pos` only on a full match. `what` must be given in lower case, because only the text is
// lowered: "0X" in the text matches "0x".
bool Expect(std::string_view t, size_t& pos, std::string_view what) {
    // substr cuts the piece short near the end of the text, so a smaller size means the text ran
    // out.
    if (t.substr(pos, what.size()).size() != what.size()) return false;
    for (size_t i = 0; i < what.size(); ++i) {
        if (TextScanner::Lower(t[pos + i]) != what[i]) return false;
    }
    pos += what.size();
    return true;
}

// {0x00000000,0x0000,0x0000,{0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00}}
std::optional<Guid> ParseX(std::string_view t) {
    Guid::Bytes bytes{};
    size_t pos = 0;
    if (!Expect(t, pos, "{")) return std::nullopt;
    // Pairs of first byte and byte count for the three fields ahead of the inner braces.
    const int fields[3][2] = {{0, 4}, {4, 2}, {6, 2}};
    for (auto& f : fields) {
        if (!Expect(t, pos, "0x") || !ReadHexBytes(t, pos, bytes, f[0], f[1])) return std::nullopt;
        if (!Expect(t, pos, ",")) return std::nullopt;
    }
    if (!Expect(t, pos, "{")) return std::nullopt;
    for (int i = 8; i < 16; ++i) {
        if (!Expect(t, pos, "0x") || !ReadHexBytes(t, pos, bytes, i, 1)) return std::nullopt;
        if (!Expect(t, pos, i < 15 ? "," : "}}")) return std::nullopt;
    }
    // Anything left after the closing braces makes the text invalid.
    if (pos != t.size()) return std::nullopt;
    return Guid(bytes);
}

std::string_view Trim(std::string_view t) {
    while (!t.empty() && TextScanner::IsWhite(t.front())) t.remove_prefix(1);
    while (!t.empty() && TextScanner::IsWhite(t.back())) t.remove_suffix(1);
    return t;
}

// `form` must be upper case; callers convert it first.
std::optional<Guid> ParseForm(std::string_view t, char form) {
    switch (form) {
        case 'D':
            return ParseD(t);
        case 'N':
            return ParseN(t);
        case 'B':
            return ParseWrapped(t, '{', '}');
        case 'P':
            return ParseWrapped(t, '(', ')');
        case 'X':
            return ParseX(t);
        default:
            return std::nullopt;
    }
}

std::string FormatD(const Guid::Bytes& b) {
    std::string out;
    int at = 0;
    for (int g = 0; g < 5; ++g) {
        if (g > 0) out += '-';
        for (int i = 0; i < kGroups[g]; ++i) AppendHex(out, b[at++]);
    }
    return out;
}

std::string FormatX(const Guid::Bytes& b) {
    std::string out = "{0x";
    // Separators go in ahead of a byte: bytes 0 to 3 run together, 4 and 6 start new fields, 8
    // opens the inner brace, and each byte after it is a field of its own.
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6) out += ",0x";
        if (i == 8) out += ",{0x";
        if (i > 8) out += ",0x";
        AppendHex(out, b[i]);
    }
    return out + "}}";
}

}  // namespace

Guid Guid::NewGuid() {
    // Built on first use and kept, so each call draws the next 128 bits of the same stream.
    static RandomStream stream;
    Bytes bytes{};
    for (int half = 0; half < 2; ++half) {
        uint64_t r = stream.NextUInt64();
        for (int i = 0; i < 8; ++i) bytes[half * 8 + i] = static_cast<uint8_t>(r >> (8 * i));
    }
    // Only the top four bits are replaced: 0xAB becomes 0x4B.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    std::string_view t = Trim(text);
    // The order does not matter, because no text fits two forms: the lengths are 36, 32, 38, 38
    // and 68, and B and P differ in their brackets.
    for (char form : {'D', 'N', 'B', 'P', 'X'}) {
        if (auto g = ParseForm(t, form)) return g;
    }
    return std::nullopt;
}

std::optional<Guid> Guid::TryParseExact(std::string_view text, std::string_view format) {
    if (format.size() != 1) return std::nullopt;
    // In ASCII a lower-case letter is 32 above its capital, so "d" and "D" both select 'D'.
    return ParseForm(Trim(text), static_cast<char>(TextScanner::Lower(format[0]) - 32));
}

std::string Guid::ToString() const {
    return FormatD(bytes_);
}

std::string Guid::ToString(std::string_view format) const {
    // A format longer than one character becomes '?', which matches no case and so reaches the
    // error below.
    char f = format.empty()       ? 'D'
             : format.size() == 1 ? static_cast<char>(TextScanner::Lower(format[0]) - 32)
                                  : '?';
    switch (f) {
        case 'D':
            return FormatD(bytes_);
        case 'N': {
            std::string out;
            for (uint8_t b : bytes_) AppendHex(out, b);
            return out;
        }
        case 'B':
            return "{" + FormatD(bytes_) + "}";
        case 'P':
            return "(" + FormatD(bytes_) + ")";
        case 'X':
            return FormatX(bytes_);
        default:
            break;
    }
    Log::Error("Invalid Guid format: \"" + std::string(format) + "\"");
    return FormatD(bytes_);
}

}  // namespace engine
