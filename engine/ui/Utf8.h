#pragma once
// UTF-8 helpers for text fields and labels: lengths and limits count code
// points, never bytes. Malformed bytes count as one character each.

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

class Utf8 {
public:
    static std::vector<char32_t> Decode(std::string_view text);
    static std::string Encode(char32_t codePoint);
    static std::string Encode(const std::vector<char32_t>& codePoints);
    static size_t Length(std::string_view text);
    // The first `count` code points.
    static std::string Prefix(std::string_view text, size_t count);
    // The text without its last code point.
    static std::string DropLast(std::string_view text);

private:
    // Byte length of the sequence starting at text[i] (1 for a malformed byte).
    static size_t SequenceLength(std::string_view text, size_t i);
};

}  // namespace engine::ui
