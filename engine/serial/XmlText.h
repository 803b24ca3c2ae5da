#pragma once
// The text forms of simple values inside the XML codec, and the escaping of
// element text. Never the C locale.
//
//   bool       "true" / "false"; reads also "1" / "0"
//   integers   decimal
//   float      shortest text that reads back the same value ("0.1", "1E+20"),
//   double     "INF", "-INF", "NaN" for the special values
//   date-time  "yyyy-MM-ddTHH:mm:ss", a fraction only when not zero, then "Z"
//              for UTC or the offset for local time; reads the ISO forms (a "Z"
//              text as UTC, unchanged)
//
// Parsers allow white space around the value and give none for bad text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace engine::serial {

class XmlText {
public:
    static constexpr std::string_view kInstanceNamespace =
        "http://www.w3.org/2001/XMLSchema-instance";
    static constexpr std::string_view kSchemaNamespace = "http://www.w3.org/2001/XMLSchema";

    static std::string_view FormatBool(bool value) { return value ? "true" : "false"; }
    static std::string FormatFloat(float value);
    static std::string FormatDouble(double value);
    static std::string FormatDateTime(const DateTime& value);

    static std::optional<bool> ParseBool(std::string_view text);
    static std::optional<int64_t> ParseInt(std::string_view text);
    static std::optional<uint64_t> ParseUInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<DateTime> ParseDateTime(std::string_view text);

    // Appends `text` as element content or attribute value: & < > " escaped, CR
    // as "&#xD;" (so it survives a reader's line-end folding), characters XML
    // 1.0 forbids (most C0 controls, U+FFFE, U+FFFF) dropped, broken UTF-8 as
    // U+FFFD.
    static void AppendEscaped(std::string& out, std::string_view text);
};

}  // namespace engine::serial
