/*
 * Expands numbered placeholders in one pass from left to right. Format copies plain characters,
 * collapses doubled braces and hands an opening brace to ReadItem, which moves the shared position
 * past the closing one; the chosen argument then becomes text and is padded. One malformed item
 * ends the whole call without a result. The error string is written only on failure, so an old
 * message in it survives a success.
 */
#include "services/localisation/CompositeFormat.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Utf8.h"

namespace Lexiwell {

namespace {

struct Item {
    size_t index = 0;
    int alignment = 0;
    std::string formatString;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads "index[,alignment][:format]}" from `pos` (just after the "{").
std::optional<Item> ReadItem(std::string_view format, size_t& pos, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<Item> {
        if (error) *error = why;
        return std::nullopt;
    };
    Item item;
    if (pos >= format.size() || !IsDigit(format[pos])) return fail("an item has no index");
    for (; pos < format.size() && IsDigit(format[pos]); ++pos) {
        item.index = item.index * 10 + static_cast<size_t>(format[pos] - '0');
        // Testing after each digit stops the number long before it could overflow: the largest
        // value reached is 10000009.
        if (item.index > 1000000) return fail("an item index is too large");
    }
    while (pos < format.size() && format[pos] == ' ') ++pos;
    if (pos < format.size() && format[pos] == ',') {
        ++pos;
        while (pos < format.size() && format[pos] == ' ') ++pos;
        bool negative = pos < format.size() && format[pos] == '-';
        if (negative) ++pos;
        if (pos >= format.size() || !IsDigit(format[pos])) return fail("an alignment is empty");
        int width = 0;
        for (; pos < format.size() && IsDigit(format[pos]); ++pos) {
            width = width * 10 + (format[pos] - '0');
            if (width > 1000000) return fail("an alignment is too large");
        }
        item.alignment = negative ? -width : width;
        while (pos < format.size() && format[pos] == ' ') ++pos;
    }
    if (pos < format.size() && format[pos] == ':') {
        // The format string runs up to the first closing brace, so it cannot contain one. "{0:}"
        // yields an empty string and is treated like "{0}".
        for (++pos; pos < format.size() && format[pos] != '}'; ++pos) {
            if (format[pos] == '{') return fail("a format string holds a brace");
            item.formatString += format[pos];
        }
    }
    if (pos >= format.size() || format[pos] != '}') return fail("an item is not closed");
    ++pos;
    return item;
}

// The sign picks the side and the size gives the minimum width: "42" at 5 gets three spaces in
// front, at -5 three behind. Longer text is returned whole, never cut.
std::string Aligned(std::string text, int alignment) {
    size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    size_t length = engine::ui::Utf8::Length(text);
    if (length >= width) return text;
    std::string padding(width - length, ' ');
    return alignment < 0 ? text + padding : padding + text;
}

}  // namespace

std::string CompositeFormat::ArgumentText(const Argument& argument, std::string_view formatString) {
    using engine::NumberText;
    if (const auto* text = std::get_if<std::string>(&argument)) return *text;
    if (const auto* i = std::get_if<int64_t>(&argument)) {
        return formatString.empty() ? NumberText::FormatInt(*i)
                                    : NumberText::Format(*i, formatString);
    }
    if (const auto* d = std::get_if<double>(&argument)) {
        return formatString.empty() ? NumberText::FormatDouble(*d)
                                    : NumberText::Format(*d, formatString);
    }
    // The three tests above have ruled out the other alternatives, so float is the one left. A
    // type added to Argument needs its own branch before this line.
    float f = std::get<float>(argument);
    return formatString.empty() ? NumberText::FormatFloat(f) : NumberText::Format(f, formatString);
}

std::optional<std::string> CompositeFormat::Format(std::string_view format,
                                                   const Arguments& arguments, std::string* error) {
    std::string out;
    out.reserve(format.size());
    for (size_t pos = 0; pos < format.size();) {
        char c = format[pos];
        // Doubled braces must be recognised before single ones. "{{0}}" then gives the literal
        // "{0}", where otherwise its first brace would start an item and fail for lack of an
        // index.
        bool doubled = pos + 1 < format.size() && format[pos + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            pos += 2;
        } else if (c == '}') {
            if (error) *error = "a closing brace has no opening one";
            return std::nullopt;
        } else if (c == '{') {
            ++pos;
            auto item = ReadItem(format, pos, error);
            if (!item) return std::nullopt;
            // Indices start at 0, so with two arguments "{1}" is the last valid item and "{2}"
            // fails.
            if (item->index >= arguments.size()) {
                if (error) *error = "an item index is beyond the arguments";
                return std::nullopt;
            }
            out +=
                Aligned(ArgumentText(arguments[item->index], item->formatString), item->alignment);
        } else {
            out += c;
            ++pos;
        }
    }
    return out;
}

}  // namespace Lexiwell
