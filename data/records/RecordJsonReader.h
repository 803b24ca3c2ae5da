#pragma once
// Reads the JSON text of a described record (or a list document) straight
// into a new record, with simdjson On-Demand. The text must be one JSON
// object; each member named like a field sets that field, other members are
// ignored, fields without a member keep their start value, and a repeated
// member counts as its last occurrence. A member of the wrong JSON type
// makes the whole text unreadable, except null, which leaves a text or a
// nested record absent. A number written with a fraction or an exponent
// reads as the integer it is ("100.0", "1e2"). A plain member (number, text,
// bool) that still can't be read keeps the record's default for it, with a
// warning; a list or nested record of the wrong type makes the whole text
// unreadable.
//
// Main loop only in spirit, but safe on any thread: each thread keeps its
// own parser.

#include <simdjson.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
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
        size_t next = 0;
        for (auto member : object) {
            ErrorCode code = member.error();
            if (code) return code;
            // By reference: copying the field out costs more than reading it.
            simdjson::ondemand::field& field = member.value_unsafe();
            size_t index = FieldIndex<T>(field, next, code);
            if (!code && index < kRecordFieldCount<T>) {
                next = index + 1;
                code = ReadField(field.value(), index, record, where);
            }
            if (code) return code;
        }
        return simdjson::SUCCESS;
    }

    template <class T>
    static ErrorCode ReadField(Value& value, size_t index, T& record, std::string& where) {
        ErrorCode code = simdjson::SUCCESS;
        VisitRecordField<T>(index, [&](const auto& field) {
            using M = std::remove_cvref_t<decltype(record.*field.member)>;
            code = ReadValue(value, record.*field.member, where);
            if (code && kPlain<M> &&
                (code == simdjson::INCORRECT_TYPE || code == simdjson::NUMBER_OUT_OF_RANGE)) {
                static const T defaults{};
                record.*field.member = defaults.*field.member;
                LogDefaulted(field.name, code);
                code = simdjson::SUCCESS;
            }
            if (code) Locate(where, field.name);
        });
        return code;
    }

    template <class M>
    static constexpr bool kPlain =
        std::is_same_v<M, bool> || std::is_enum_v<M> || std::is_integral_v<M> ||
        std::is_same_v<M, std::string> || std::is_same_v<M, std::optional<std::string>>;
    static void LogDefaulted(std::string_view member, ErrorCode code);

    // The index of the field the member's key names, or the field count for
    // a key that is not ours. Members usually come in field order, so the
    // field after the last one matched is tried first, on the raw key.
    template <class T>
    static size_t FieldIndex(simdjson::ondemand::field& field, size_t next, ErrorCode& code) {
        static constexpr auto names = std::apply(
            [](const auto&... f) { return std::array<std::string_view, sizeof...(f)>{f.name...}; },
            kRecordFields<T>);
        if (next < names.size() && RawKeyIs(field, names[next])) return next;
        std::string_view key;
        code = KeyOf(field, key);
        if (code) return names.size();
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == key) return i;
        }
        return names.size();
    }

    // Whether the key, as written, is exactly `name` (the padded input can
    // always be read that far).
    static bool RawKeyIs(simdjson::ondemand::field& field, std::string_view name) {
        const char* raw = field.key().raw();
        for (size_t i = 0; i < name.size(); ++i) {
            if (raw[i] != name[i]) return false;
        }
        return raw[name.size()] == '"';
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
        simdjson::ondemand::json_type type;
        ErrorCode code = value.type().get(type);
        if (code) return code;
        if (type != simdjson::ondemand::json_type::number) return simdjson::INCORRECT_TYPE;
        simdjson::ondemand::number number;
        code = value.get_number().get(number);
        if (code) return code;
        int64_t wide = 0;
        switch (number.get_number_type()) {
            case simdjson::ondemand::number_type::signed_integer:
                wide = number.get_int64();
                break;
            case simdjson::ondemand::number_type::floating_point_number: {
                // Another writer's form of an integer: "100.0", "1e2".
                double d = number.get_double();
                if (!(d == std::trunc(d))) return simdjson::INCORRECT_TYPE;  // a fraction, NaN
                if (d < -9.2e18 || d > 9.2e18) return simdjson::NUMBER_OUT_OF_RANGE;
                wide = static_cast<int64_t>(d);
                break;
            }
            default:
                return simdjson::NUMBER_OUT_OF_RANGE;
        }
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
        // Read in place; on failure the whole text is refused anyway.
        if (!out) out.emplace();
        return ReadValue(value, *out, where);
    }

    template <class M>
    static ErrorCode ReadArray(Value& value, M& out, std::string& where) {
        simdjson::ondemand::array array;
        ErrorCode code = value.get_array().get(array);
        if (code) return code;
        // Lists of a kind tend to keep their length between reads.
        thread_local size_t lastLength = 0;
        M elements;
        elements.reserve(lastLength);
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
        lastLength = elements.size();
        out = std::move(elements);
        return simdjson::SUCCESS;
    }
};
