#pragma once
// Reads the JSON text of a described record (or a list document) straight
// into a new record, with simdjson On-Demand. The text must be one JSON
// object; each member named like a field sets that field, other members are
// ignored, fields without a member keep their start value, and a repeated
// member counts as its last occurrence. A member of the wrong JSON type
// makes the whole text unreadable, except null, which leaves a text or a
// nested record absent.
//
// Main loop only in spirit, but safe on any thread: each thread keeps its
// own parser.

#include <simdjson.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "data/records/RecordTraits.h"
#include "engine/serial/Describe.h"

class RecordJsonReader {
public:
    // None for text that is not such an object; `error` then tells why and where.
    template <engine::serial::Described T>
    static std::optional<T> Read(std::string_view text, std::string* error = nullptr) {
        T record{};
        std::string where;
        simdjson::ondemand::document document;
        simdjson::error_code code = Start(text, document);
        simdjson::ondemand::object object;
        if (!code) code = document.get_object().get(object);
        if (!code) code = ReadObject(object, record, where);
        if (!code && !AtEnd(document)) code = simdjson::TRAILING_CONTENT;
        if (code) {
            if (error) *error = Describe(code, where);
            return std::nullopt;
        }
        return record;
    }

private:
    using Value = simdjson::ondemand::value;
    using ErrorCode = simdjson::error_code;

    static ErrorCode Start(std::string_view text, simdjson::ondemand::document& document);
    static bool AtEnd(simdjson::ondemand::document& document);
    static ErrorCode KeyOf(simdjson::ondemand::field& field, std::string_view& key);
    static std::string Describe(ErrorCode code, const std::string& where);
    static void Locate(std::string& where, std::string_view step);

    template <class T>
    static ErrorCode ReadObject(simdjson::ondemand::object& object, T& record, std::string& where) {
        for (auto member : object) {
            simdjson::ondemand::field field;
            std::string_view key;
            ErrorCode code = std::move(member).get(field);
            if (!code) code = KeyOf(field, key);
            if (!code) code = ReadMember(field.value(), key, record, where);
            if (code) return code;
        }
        return simdjson::SUCCESS;
    }

    template <class T>
    static ErrorCode ReadMember(Value& value, std::string_view key, T& record, std::string& where) {
        ErrorCode code = simdjson::SUCCESS;
        bool matched = false;
        engine::serial::ForEachField<T>([&](const auto& field) {
            if (matched || field.name != key) return;
            matched = true;
            code = ReadValue(value, record.*field.member, where);
            if (code) Locate(where, field.name);
        });
        return code;
    }

    template <class M>
    static ErrorCode ReadValue(Value& value, M& out, std::string& where) {
        if constexpr (std::is_same_v<M, bool>) {
            return value.get_bool().get(out);
        } else if constexpr (std::is_enum_v<M>) {
            std::underlying_type_t<M> raw{};
            ErrorCode code = ReadInteger(value, raw);
            if (!code) out = static_cast<M>(raw);
            return code;
        } else if constexpr (std::is_integral_v<M>) {
            return ReadInteger(value, out);
        } else if constexpr (std::is_same_v<M, std::string>) {
            std::string_view text;
            ErrorCode code = value.get_string().get(text);
            if (!code) out.assign(text);
            return code;
        } else if constexpr (kIsOptional<M>) {
            return ReadOptional(value, out, where);
        } else if constexpr (kIsVector<M>) {
            return ReadArray(value, out, where);
        } else {
            static_assert(engine::serial::Described<M>, "this type has no JSON document form");
            simdjson::ondemand::object object;
            ErrorCode code = value.get_object().get(object);
            return code ? code : ReadObject(object, out, where);
        }
    }

    template <class I>
    static ErrorCode ReadInteger(Value& value, I& out) {
        int64_t wide = 0;
        ErrorCode code = value.get_int64().get(wide);
        if (code) return code;
        if (!std::in_range<I>(wide)) return simdjson::NUMBER_OUT_OF_RANGE;
        out = static_cast<I>(wide);
        return simdjson::SUCCESS;
    }

    template <class M>
    static ErrorCode ReadOptional(Value& value, M& out, std::string& where) {
        bool isNull = false;
        ErrorCode code = value.is_null().get(isNull);
        if (code) return code;
        if (isNull) {
            out.reset();
            return simdjson::SUCCESS;
        }
        typename M::value_type inner{};
        code = ReadValue(value, inner, where);
        if (!code) out = std::move(inner);
        return code;
    }

    template <class M>
    static ErrorCode ReadArray(Value& value, M& out, std::string& where) {
        simdjson::ondemand::array array;
        ErrorCode code = value.get_array().get(array);
        if (code) return code;
        M elements;
        size_t index = 0;
        for (auto entry : array) {
            Value element;
            code = entry.get(element);
            if (!code) code = ReadValue(element, elements.emplace_back(), where);
            if (code) {
                Locate(where, "[" + std::to_string(index) + "]");
                return code;
            }
            ++index;
        }
        out = std::move(elements);
        return simdjson::SUCCESS;
    }
};
