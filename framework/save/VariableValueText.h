#pragma once
// Text forms of saved values by type code, and the conversions between the
// simple types. Everything is culture-free: "." as decimal point, doubles with
// 15 significant digits, floats with 7, "True"/"False", dates as
// "yyyy-MM-dd HH:mm:ss.fffffff".

#include <optional>
#include <string>
#include <string_view>

#include "framework/save/PersistentTypeData.h"
#include "framework/save/SimpleValue.h"

namespace Quorlin::VarnoxFramework {

class VariableValueText {
public:
    // The text form of a value, by its own type.
    static std::string Format(const SimpleValue& value);

    // Reads a text in the form of the given simple code; none when it doesn't
    // read (or for Null).
    static std::optional<SimpleValue> Parse(TypeData code, std::string_view text);

    // Converts a value to the type of a simple code: between the numbers and
    // bool, and through text; none when the pair doesn't convert (a date and a
    // number) or the value doesn't fit (out of range, text that is no number).
    static std::optional<SimpleValue> Convert(const SimpleValue& value, TypeData target);

    template <class T>
    static SimpleValue Wrap(const T& value) {
        return SimpleValue(std::in_place_type<T>, value);
    }

    template <class T>
    static std::optional<T> Unwrap(const SimpleValue& value) {
        if (const T* v = std::get_if<T>(&value)) return *v;
        return std::nullopt;
    }

private:
    static std::optional<SimpleValue> FromNumber(double number, bool isInteger, TypeData target);
};

}  // namespace Quorlin::VarnoxFramework
