#pragma once
// Writes a described record (or a list document) straight to its compact
// JSON text, members in described order: integers and enumerations as
// numbers, bools as true/false, texts as strings (an absent text as ""), an
// absent nested record as one of zeros, false and empty texts.
//
// Texts keep non-ASCII characters as UTF-8; quotes, backslashes and control
// characters are escaped, and bytes that are not UTF-8 become U+FFFD, so the
// text always reads back.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/records/RecordTraits.h"
#include "engine/serial/Describe.h"

class RecordJsonWriter {
public:
    // Room to reserve per list element: documents are written without growing.
    static constexpr size_t kElementSizeHint = 160;

    template <class T>
    static std::string ToText(const T& value, size_t sizeHint = 256) {
        RecordJsonWriter writer(sizeHint);
        writer.Write(value);
        return std::move(writer.out_);
    }

private:
    explicit RecordJsonWriter(size_t sizeHint) { out_.reserve(sizeHint); }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            out_.append(value ? "true" : "false");
        } else if constexpr (std::is_enum_v<T>) {
            Integer(static_cast<int64_t>(value));
        } else if constexpr (std::is_integral_v<T>) {
            Integer(static_cast<int64_t>(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            Text(value);
        } else if constexpr (kIsOptional<T>) {
            if (value) {
                Write(*value);
            } else {
                Write(typename T::value_type{});
            }
        } else if constexpr (kIsVector<T>) {
            out_.push_back('[');
            for (size_t i = 0; i < value.size(); ++i) {
                if (i > 0) out_.push_back(',');
                Write(value[i]);
            }
            out_.push_back(']');
        } else {
            static_assert(engine::serial::Described<T>, "this type has no JSON document form");
            Record(value);
        }
    }

    template <class T>
    void Record(const T& record) {
        out_.push_back('{');
        bool first = true;
        VisitRecordFields<T>([&](const auto& field) {
            out_.append(first ? "\"" : ",\"");
            first = false;
            out_.append(field.name);
            out_.append("\":");
            Write(record.*field.member);
        });
        out_.push_back('}');
    }

    void Integer(int64_t value);
    void Text(std::string_view text);
    void EscapedText(std::string_view text);

    std::string out_;
};
