#pragma once
// How each supported C++ type maps to JSON. Write never fails; Read returns
// false when the JSON value is of the wrong type or out of range, and leaves
// the rest to the caller (FromJson gives none then).
//
//   bool            true/false
//   integers, enums numbers without a fraction (range-checked)
//   float, double   numbers; non-finite values are written as null and read
//                   back as NaN. Doubles keep every bit (shortest round-trip
//                   text); floats are written by their shortest float text,
//                   so 0.1f is 0.1, not 0.10000000149011612.
//   std::string     strings
//   optional<X>     null for none
//   vector<X>       arrays
//   map<string, X>  objects (keys sorted)
//   records         objects, members in described order; on read, missing
//                   members keep their default and unknown ones are ignored
//   ordered_json    copied as is

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/serial/Describe.h"

namespace engine::serial {

using Json = nlohmann::ordered_json;

struct ReadOptions {
    // Member names of records match ignoring ASCII case (an exact match wins).
    bool caseInsensitiveNames = false;
};

// The member of `object` named `name`, or null.
const Json* FindMember(const Json& object, std::string_view name, const ReadOptions& options);
// The double nearest to the shortest decimal text of `value`.
double FloatAsWritten(float value);

template <class T>
struct JsonCodec {
    static_assert(sizeof(T) == 0, "this type has no JSON form; describe it with Fields()");
};

template <>
struct JsonCodec<bool> {
    static Json Write(bool value) { return value; }
    static bool Read(const Json& json, bool& out, const ReadOptions&) {
        if (!json.is_boolean()) return false;
        out = json.get<bool>();
        return true;
    }
};

template <class T>
concept PlainInteger = std::integral<T> && !std::same_as<T, bool>;

template <class T>
concept Enumeration = std::is_enum_v<T>;

template <PlainInteger T>
struct JsonCodec<T> {
    static Json Write(T value) { return value; }
    static bool Read(const Json& json, T& out, const ReadOptions&) {
        if (json.is_number_unsigned()) return Store(json.get<std::uint64_t>(), out);
        if (json.is_number_integer()) return Store(json.get<std::int64_t>(), out);
        return false;
    }

private:
    template <class Wide>
    static bool Store(Wide wide, T& out) {
        if (!std::in_range<T>(wide)) return false;
        out = static_cast<T>(wide);
        return true;
    }
};

template <Enumeration T>
struct JsonCodec<T> {
    using Underlying = std::underlying_type_t<T>;
    static Json Write(T value) { return static_cast<Underlying>(value); }
    static bool Read(const Json& json, T& out, const ReadOptions& options) {
        Underlying raw{};
        if (!JsonCodec<Underlying>::Read(json, raw, options)) return false;
        out = static_cast<T>(raw);
        return true;
    }
};

template <std::floating_point T>
struct JsonCodec<T> {
    static Json Write(T value) {
        if (!std::isfinite(value)) return nullptr;
        if constexpr (std::is_same_v<T, float>) return FloatAsWritten(value);
        return static_cast<double>(value);
    }
    static bool Read(const Json& json, T& out, const ReadOptions&) {
        if (json.is_null()) {
            out = std::numeric_limits<T>::quiet_NaN();
            return true;
        }
        if (!json.is_number()) return false;
        double wide = json.get<double>();
        if (std::abs(wide) > static_cast<double>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(wide);
        return true;
    }
};

template <>
struct JsonCodec<std::string> {
    static Json Write(const std::string& value) { return value; }
    static bool Read(const Json& json, std::string& out, const ReadOptions&) {
        if (!json.is_string()) return false;
        out = json.get_ref<const std::string&>();
        return true;
    }
};

template <>
struct JsonCodec<Json> {
    static Json Write(const Json& value) { return value; }
    static bool Read(const Json& json, Json& out, const ReadOptions&) {
        out = json;
        return true;
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static Json Write(const std::optional<T>& value) {
        return value ? JsonCodec<T>::Write(*value) : Json(nullptr);
    }
    static bool Read(const Json& json, std::optional<T>& out, const ReadOptions& options) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        T value{};
        if (!JsonCodec<T>::Read(json, value, options)) return false;
        out = std::move(value);
        return true;
    }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static Json Write(const std::vector<T>& values) {
        Json array = Json::array();
        for (const auto& value : values) array.push_back(JsonCodec<T>::Write(value));
        return array;
    }
    static bool Read(const Json& json, std::vector<T>& out, const ReadOptions& options) {
        if (!json.is_array()) return false;
        std::vector<T> values;
        values.reserve(json.size());
        for (const auto& element : json) {
            if (!JsonCodec<T>::Read(element, values.emplace_back(), options)) return false;
        }
        out = std::move(values);
        return true;
    }
};

template <class T>
struct JsonCodec<std::map<std::string, T>> {
    static Json Write(const std::map<std::string, T>& values) {
        Json object = Json::object();
        for (const auto& [key, value] : values) object[key] = JsonCodec<T>::Write(value);
        return object;
    }
    static bool Read(const Json& json, std::map<std::string, T>& out, const ReadOptions& options) {
        if (!json.is_object()) return false;
        std::map<std::string, T> values;
        for (const auto& [key, element] : json.items()) {
            if (!JsonCodec<T>::Read(element, values[key], options)) return false;
        }
        out = std::move(values);
        return true;
    }
};

template <Described T>
struct JsonCodec<T> {
    static Json Write(const T& record) {
        Json object = Json::object();
        ForEachField<T>([&](const auto& field) {
            using Member = typename std::decay_t<decltype(field)>::MemberType;
            object[std::string(field.name)] = JsonCodec<Member>::Write(record.*field.member);
        });
        return object;
    }
    static bool Read(const Json& json, T& out, const ReadOptions& options) {
        if (!json.is_object()) return false;
        bool ok = true;
        ForEachField<T>([&](const auto& field) {
            using Member = typename std::decay_t<decltype(field)>::MemberType;
            const Json* member = ok ? FindMember(json, field.name, options) : nullptr;
            if (member) ok = JsonCodec<Member>::Read(*member, out.*field.member, options);
        });
        return ok;
    }
};

}  // namespace engine::serial
