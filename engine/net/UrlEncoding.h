#pragma once
// Percent-encoding for URLs and form bodies. Every byte of the UTF-8 text
// except A-Z a-z 0-9 - _ . ~ becomes "%" and two upper-case hex digits, so a
// blank is "%20" (never "+") and each key or value stays one key or value.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using TextFields = std::vector<std::pair<std::string, std::string>>;

class UrlEncoding {
public:
    static std::string Escape(std::string_view text);
    // Escape, and a segment made only of dots has its dots escaped too, so
    // "." or ".." can't climb the path once the client removes dot segments.
    static std::string EscapePathSegment(std::string_view text);
    // Decodes %XX escapes (either case); a malformed escape is kept as it is.
    // With plusAsSpace, "+" reads as a blank (form bodies).
    static std::string Unescape(std::string_view text, bool plusAsSpace = false);
    // "k=v&k2=v2" in the given order, keys and values escaped.
    static std::string EncodeFields(const TextFields& fields);
    // The reverse of EncodeFields; "+" reads as a blank, a pair without "="
    // has an empty value, empty pairs are skipped.
    static TextFields DecodeFields(std::string_view text);
};

}  // namespace engine
