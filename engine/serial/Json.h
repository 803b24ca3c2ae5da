#pragma once
// JSON for records described with Fields() (see Describe.h and JsonCodec.h
// for the type mapping). Member order is kept as described or as read.

#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/JsonCodec.h"

namespace engine::serial {

template <class T>
Json ToJson(const T& value) {
    return JsonCodec<T>::Write(value);
}

// None when `json` does not fit T (a member of the wrong type, a number out of
// range); members it lacks keep T's default. Works for vectors and maps of
// records as well: FromJson<std::vector<Record>>(json).
template <class T>
std::optional<T> FromJson(const Json& json, ReadOptions options = {}) {
    T value{};
    try {
        if (!JsonCodec<T>::Read(json, value, options)) return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return value;
}

// Compact text: no white space, non-ASCII as raw UTF-8, "/" unescaped;
// invalid UTF-8 in a string becomes U+FFFD.
std::string Dump(const Json& json);

// None for text that is not one JSON value (or nests deeper than
// kMaxParseDepth); `error`, when given, receives the reason. Never throws.
inline constexpr int kMaxParseDepth = 512;
std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

template <class T>
std::optional<T> FromJsonText(std::string_view text, ReadOptions options = {}) {
    auto json = Parse(text);
    if (!json) return std::nullopt;
    return FromJson<T>(*json, options);
}

}  // namespace engine::serial
