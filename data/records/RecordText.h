#pragma once
// A text field of a record. It may be absent (never set) as well as empty:
// the JSON documents write an absent text as "", the XML form leaves it out.

#include <optional>
#include <string>

using RecordText = std::optional<std::string>;

inline const std::string& TextOrEmpty(const RecordText& text) {
    static const std::string empty;
    return text ? *text : empty;
}
