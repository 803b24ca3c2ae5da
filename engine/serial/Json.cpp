/*
 * Looks up record members by name, gives floats their short decimal value, and turns JSON text
 * into values and back. Text must pass a bracket-depth scan before the library parses it.
 * Exceptions from the library are caught and become a fallback text or an empty result with a
 * reason.
 */
#include "engine/serial/Json.h"

#include <charconv>

namespace engine::serial {

namespace {

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

// Dumping and comparing are recursive, so a hostile "[[[[..." must stop here.
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character too, so the \" in "a\"[" does not end the string and its
            // bracket stays uncounted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // 512 open levels pass; the 513th is refused.
            if (++depth > kMaxParseDepth) return true;
        } else if (c == ']' || c == '}') {
            // An unmatched closer can take the count below zero, but the parser rejects the text
            // at that closer anyway.
            --depth;
        }
    }
    return false;
}

}  // namespace

const Json* FindMember(const Json& object, std::string_view name, const ReadOptions& options) {
    auto exact = object.find(name);
    if (exact != object.end()) return &*exact;
    if (!options.caseInsensitiveNames) return nullptr;
    // Without an exact match, the first member in the object's order that differs only in ASCII
    // case wins.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (EqualIgnoringCase(it.key(), name)) return &*it;
    }
    return nullptr;
}

double FloatAsWritten(float value) {
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double wide = value;
    std::from_chars(text, written.ptr, wide);
    return wide;
}

std::string Dump(const Json& json) {
    try {
        return json.dump(-1, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception&) {
        return "null";
    }
}

std::optional<Json> Parse(std::string_view text, std::string* error) {
    if (NestsTooDeep(text)) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxParseDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace engine::serial
