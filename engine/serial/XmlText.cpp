/*
 * Turns simple values into element text and back, and escapes text for output. The number and date
 * parsers trim first, then hand over to NumberText or DateTimeParser; reals pass two more gates on
 * the way, the special names and a character filter. AppendEscaped walks its input one code point
 * at a time, decoding, filtering and escaping. Nothing here keeps state between calls.
 */
#include "engine/serial/XmlText.h"

#include <cmath>
#include <limits>

#include "engine/core/DateTimeFormat.h"
#include "engine/core/DateTimeParser.h"
#include "engine/core/NumberText.h"

namespace engine::serial {

namespace {

bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
    return text;
}

template <class Real>
std::string FormatReal(Real value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    return NumberText::FormatRoundTrip(value);
}

// Compares whole, case-sensitive names, so "inf" is not special here and PlainRealText then turns
// it down.
template <class Real>
std::optional<Real> SpecialReal(std::string_view text) {
    if (text == "INF" || text == "+INF") return std::numeric_limits<Real>::infinity();
    if (text == "-INF") return -std::numeric_limits<Real>::infinity();
    if (text == "NaN") return std::numeric_limits<Real>::quiet_NaN();
    return std::nullopt;
}

// Group separators and names other than the three above are not XML number text.
bool PlainRealText(std::string_view text) {
    // This only filters characters: "1-2" passes, and its syntax is left to NumberText.
    for (char c : text) {
        bool digit = c >= '0' && c <= '9';
        if (!digit && c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E') return false;
    }
    return !text.empty();
}

struct Decoded {
    char32_t codePoint;
    size_t length;  // 0 when the bytes are not UTF-8
};

Decoded DecodeUtf8(std::string_view text, size_t at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    // Bytes 0x80 to 0xC1 cannot lead: they are continuation bytes, or would start an overlong
    // two-byte form. The size check on the next line keeps the loop below inside the text.
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size()) return {0, 0};
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For E2 82
    // AC, cp goes 0x2, 0x82, 0x20AC.
    char32_t cp = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {0, 0};
        cp = (cp << 6) | (byte(at + i) & 0x3F);
    }
    bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    // The last test catches F4 90 80 80, which decodes to 0x110000 though its lead byte is
    // accepted above.
    if (overlong || surrogate || cp > 0x10FFFF) return {0, 0};
    return {cp, length};
}

bool AllowedInXml(char32_t cp) {
    if (cp < 0x20) return cp == 0x9 || cp == 0xA || cp == 0xD;
    // Surrogates need no test, since DecodeUtf8 has already refused them.
    return cp != 0xFFFE && cp != 0xFFFF;
}

void AppendAscii(std::string& out, char c) {
    switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\r':
            out += "&#xD;";
            break;
        default:
            out += c;
    }
}

}  // namespace

std::string XmlText::FormatFloat(float value) {
    return FormatReal(value);
}

std::string XmlText::FormatDouble(double value) {
    return FormatReal(value);
}

std::string XmlText::FormatDateTime(const DateTime& value) {
    return DateTimeFormat::Format(value, "yyyy-MM-dd'T'HH:mm:ss.FFFFFFFK");
}

std::optional<bool> XmlText::ParseBool(std::string_view text) {
    text = Trim(text);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

std::optional<int64_t> XmlText::ParseInt(std::string_view text) {
    return NumberText::ParseInt64(Trim(text));
}

std::optional<uint64_t> XmlText::ParseUInt(std::string_view text) {
    return NumberText::ParseUInt64(Trim(text));
}

std::optional<float> XmlText::ParseFloat(std::string_view text) {
    text = Trim(text);
    // Must come before PlainRealText, which refuses the letters of these names.
    if (auto special = SpecialReal<float>(text)) return special;
    if (!PlainRealText(text)) return std::nullopt;
    return NumberText::ParseFloat(text);
}

std::optional<double> XmlText::ParseDouble(std::string_view text) {
    text = Trim(text);
    if (auto special = SpecialReal<double>(text)) return special;
    if (!PlainRealText(text)) return std::nullopt;
    return NumberText::ParseDouble(text);
}

std::optional<DateTime> XmlText::ParseDateTime(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    return DateTimeParser::Parse(text);
}

void XmlText::AppendEscaped(std::string& out, std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        Decoded d = DecodeUtf8(text, at);
        if (d.length == 0) {
            out += "\xEF\xBF\xBD";
            // Advancing one byte, not the failed sequence's length, keeps what follows: E2 82 41
            // gives two replacement characters and then "A".
            ++at;
            continue;
        }
        if (AllowedInXml(d.codePoint)) {
            if (d.length == 1)
                AppendAscii(out, text[at]);
            else
                out.append(text.substr(at, d.length));
        }
        at += d.length;
    }
}

}  // namespace engine::serial
