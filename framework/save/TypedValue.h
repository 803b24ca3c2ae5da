#pragma once
// A value of any C++ type as the text a saved variable holds: the simple
// types in their text form, everything else (records described with Fields(),
// lists, other numbers) as compact JSON.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/serial/Json.h"
#include "framework/save/PersistentTypeData.h"
#include "framework/save/VariableValueText.h"

namespace Quorlin::VarnoxFramework {

class TypedValue {
public:
    // The text of a value by its own type code.
    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            return value;  // a text is its own text form (progress documents: no second copy)
        } else if constexpr (PersistentTypeData::IsSimple<T>()) {
            return VariableValueText::Format(VariableValueText::Wrap(value));
        } else {
            return engine::serial::Dump(engine::serial::ToJson(value));
        }
    }

    // Reads the text of a variable of type code `code` as T; none when it
    // doesn't read. Text reads as itself whatever the code. A record (or a
    // Null-coded variable) reads the JSON; an empty text or JSON null is no
    // record, T{}.
    template <class T>
    static std::optional<T> FromText(TypeData code, std::string_view text) {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(text);
        } else if constexpr (!PersistentTypeData::IsSimple<T>()) {
            return FromJsonText<T>(text);
        } else {
            if (code == TypeData::Null) {
                // A date has no JSON form of its own: it keeps its text form.
                if constexpr (!std::is_same_v<T, engine::DateTime>) return FromJsonText<T>(text);
                code = TypeData::DateTime;
            }
            auto parsed = VariableValueText::Parse(code, text);
            if (!parsed) return std::nullopt;
            auto converted =
                VariableValueText::Convert(*parsed, PersistentTypeData::GetEnumFromType<T>());
            if (!converted) return std::nullopt;
            return VariableValueText::Unwrap<T>(*converted);
        }
    }

private:
    template <class T>
    static std::optional<T> FromJsonText(std::string_view text) {
        if (text.empty()) return T{};
        auto json = engine::serial::Parse(text);
        if (!json) return std::nullopt;
        if (json->is_null()) return T{};
        return engine::serial::FromJson<T>(*json);
    }
};

}  // namespace Quorlin::VarnoxFramework
