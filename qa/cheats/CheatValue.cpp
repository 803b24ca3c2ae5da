/*
 * Converts cheat values between the variant, its type tag and its text form. One table ties tags
 * to names, and the name lookups in both directions read it. Parse goes from type name to tag to
 * the matching reader, while ToText visits the variant; text that can't be read comes back as an
 * empty optional, not as an exception.
 */
#include "qa/cheats/CheatValue.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace VarnoxFramework::Cheats {

namespace {

struct TypeName {
    CheatType type;
    std::string_view fullName;
    std::string_view shortName;
};

// Call records carry the full names, so changing one here makes records written with the old name
// parse as none.
constexpr std::array<TypeName, 6> kTypeNames{{
    {CheatType::String, "System.String", "String"},
    {CheatType::Boolean, "System.Boolean", "Boolean"},
    {CheatType::Single, "System.Single", "Single"},
    {CheatType::Int32, "System.Int32", "Int32"},
    {CheatType::Double, "System.Double", "Double"},
    {CheatType::DateTime, "System.DateTime", "DateTime"},
}};

// Other has no row, so it yields null, which the callers turn into an empty name.
const TypeName* Find(CheatType type) {
    for (const auto& entry : kTypeNames)
        if (entry.type == type) return &entry;
    return nullptr;
}

template <class T>
CheatArgument Wrap(const std::optional<T>& value) {
    if (!value) return std::nullopt;
    return CheatValue(*value);
}

}  // namespace

std::string_view CheatValues::FullName(CheatType type) {
    const TypeName* found = Find(type);
    return found ? found->fullName : std::string_view{};
}

std::string_view CheatValues::ShortName(CheatType type) {
    const TypeName* found = Find(type);
    return found ? found->shortName : std::string_view{};
}

CheatType CheatValues::FromFullName(std::string_view fullName) {
    // The match is exact and case-sensitive: "system.int32" gives Other.
    for (const auto& entry : kTypeNames)
        if (entry.fullName == fullName) return entry.type;
    return CheatType::Other;
}

CheatType CheatValues::TypeOf(const CheatValue& value) {
    // The order must follow the alternatives of CheatValue, because index() picks the entry: an
    // int32 is alternative 3 and so gives Int32. Adding or moving an alternative means changing
    // this array too.
    static constexpr std::array<CheatType, 6> kByIndex{CheatType::String, CheatType::Boolean,
                                                       CheatType::Single, CheatType::Int32,
                                                       CheatType::Double, CheatType::DateTime};
    return kByIndex[value.index()];
}

std::string CheatValues::ToText(const CheatValue& value) {
    using engine::NumberText;
    // Each alternative needs its own overload. Without the bool one, a flag would be promoted to
    // int and go out as a number.
    struct Visitor {
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(bool flag) const { return NumberText::FormatBool(flag); }
        std::string operator()(float number) const { return NumberText::FormatFloat(number); }
        std::string operator()(std::int32_t number) const { return NumberText::FormatInt(number); }
        std::string operator()(double number) const { return NumberText::FormatDouble(number); }
        std::string operator()(const engine::DateTime& date) const { return date.ToString(); }
    };
    return std::visit(Visitor{}, value);
}

CheatArgument CheatValues::Parse(std::string_view fullName, std::string_view text) {
    using engine::NumberText;
    CheatArgument value;
    switch (FromFullName(fullName)) {
        case CheatType::String:
            // Returns ahead of the shared check below, since any text, even an empty one, is a
            // valid string.
            return CheatValue(std::string(text));
        case CheatType::Boolean:
            value = Wrap(NumberText::ParseBool(text));
            break;
        case CheatType::Single:
            value = Wrap(NumberText::ParseFloat(text));
            break;
        case CheatType::Int32:
            value = Wrap(NumberText::ParseInt32(text));
            break;
        case CheatType::Double:
            value = Wrap(NumberText::ParseDouble(text));
            break;
        case CheatType::DateTime:
            value = Wrap(engine::DateTime::TryParse(text));
            break;
        case CheatType::Other:
            break;
    }
    // Failed reads and unknown type names both end up here.
    if (!value) engine::Log::Error("The value cannot be parsed.");
    return value;
}

}  // namespace VarnoxFramework::Cheats
