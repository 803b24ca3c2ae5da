/*
 * Formats simple values as text, parses them back and converts between types. Convert settles text
 * and same-type cases first, then rejects dates, and hands what is left, numbers and bools, to
 * FromNumber as a double. A failed parse or conversion comes back as none, so callers must check
 * before using the result.
 */
#include "framework/save/VariableValueText.h"

#include <cmath>

#include "engine/core/NumberText.h"

namespace Quorlin::VarnoxFramework {

namespace {

// Nearest integer, midpoints to the even one, as the runtime's number
// conversion rounds.
double RoundHalfEven(double x) {
    double r = std::round(x);
    // std::round moves midpoints away from zero, so they are redone at half scale: 2.5 gives 2 *
    // round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
    if (std::fabs(x - std::trunc(x)) == 0.5) r = 2.0 * std::round(x / 2.0);
    return r;
}

struct FormatVisitor {
    std::string operator()(int32_t v) const { return engine::NumberText::FormatInt(v); }
    std::string operator()(float v) const { return engine::NumberText::FormatFloat(v); }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(bool v) const { return engine::NumberText::FormatBool(v); }
    std::string operator()(const engine::DateTime& v) const { return v.ToString(); }
    std::string operator()(double v) const { return engine::NumberText::FormatDouble(v); }
};

}  // namespace

std::string VariableValueText::Format(const SimpleValue& value) {
    return std::visit(FormatVisitor{}, value);
}

std::optional<SimpleValue> VariableValueText::Parse(TypeData code, std::string_view text) {
    switch (code) {
        case TypeData::Int:
            if (auto v = engine::NumberText::ParseInt32(text)) return Wrap<int32_t>(*v);
            break;
        case TypeData::Float:
            if (auto v = engine::NumberText::ParseFloat(text)) return Wrap<float>(*v);
            break;
        case TypeData::String:
            return Wrap(std::string(text));
        case TypeData::Bool:
            if (auto v = engine::NumberText::ParseBool(text)) return Wrap<bool>(*v);
            break;
        case TypeData::DateTime:
            if (auto v = engine::DateTime::TryParse(text)) return Wrap(*v);
            break;
        case TypeData::Double:
            if (auto v = engine::NumberText::ParseDouble(text)) return Wrap<double>(*v);
            break;
        case TypeData::Null:
            break;
    }
    return std::nullopt;
}

std::optional<SimpleValue> VariableValueText::Convert(const SimpleValue& value, TypeData target) {
    // Any value has a text form, so these targets always succeed; a Null target also yields a
    // string value.
    if (target == TypeData::Null || target == TypeData::String) return Wrap(Format(value));
    // Relies on the variant's order matching the type codes. Returning the value as it is spares
    // it a trip through double.
    if (static_cast<int32_t>(value.index()) == static_cast<int32_t>(target)) return value;
    if (const auto* text = std::get_if<std::string>(&value)) return Parse(target, *text);
    // Text was handled above, so this refuses a date paired with a number or bool, in either
    // direction.
    if (std::holds_alternative<engine::DateTime>(value) || target == TypeData::DateTime) {
        return std::nullopt;
    }
    // A double holds every int32_t exactly, so nothing is lost on the way; the flag skips
    // rounding.
    if (const auto* v = std::get_if<int32_t>(&value)) return FromNumber(*v, true, target);
    if (const auto* v = std::get_if<bool>(&value)) return FromNumber(*v ? 1 : 0, true, target);
    if (const auto* v = std::get_if<float>(&value)) return FromNumber(*v, false, target);
    if (const auto* v = std::get_if<double>(&value)) return FromNumber(*v, false, target);
    return std::nullopt;
}

std::optional<SimpleValue> VariableValueText::FromNumber(double number, bool isInteger,
                                                         TypeData target) {
    switch (target) {
        case TypeData::Int: {
            if (isInteger) return Wrap(static_cast<int32_t>(number));
            double r = RoundHalfEven(number);
            // Tested after rounding: 2147483647.4 fits, while 2147483647.5 rounds to 2147483648
            // and gives none. The negated form also rejects NaN, which fails both comparisons.
            if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
            return Wrap(static_cast<int32_t>(r));
        }
        case TypeData::Float:
            return Wrap(static_cast<float>(number));
        case TypeData::Double:
            return Wrap(number);
        case TypeData::Bool:
            // Zero of either sign is false; everything else, NaN included, is true.
            return Wrap(number != 0.0 || std::isnan(number));
        default:
            return std::nullopt;
    }
}

}  // namespace Quorlin::VarnoxFramework
