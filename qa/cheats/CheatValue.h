#pragma once
// The values a cheat method takes, and their text forms as they travel in a
// call record: the six admitted parameter types, named as the QA server and
// the console name them ("System.Int32", short name "Int32").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/DateTime.h"

namespace VarnoxFramework::Cheats {

using CheatValue = std::variant<std::string, bool, float, std::int32_t, double, engine::DateTime>;
// A value that could not be read from its text is passed as none.
using CheatArgument = std::optional<CheatValue>;

enum class CheatType { String, Boolean, Single, Int32, Double, DateTime, Other };

class CheatValues {
public:
    // "System.String" ...; "" for Other.
    static std::string_view FullName(CheatType type);
    // "String" ...; "" for Other.
    static std::string_view ShortName(CheatType type);
    // Other for a name outside the six.
    static CheatType FromFullName(std::string_view fullName);
    static CheatType TypeOf(const CheatValue& value);

    // The text form: a string itself, "True"/"False", invariant numbers,
    // dates as "yyyy-MM-dd HH:mm:ss.fffffff".
    static std::string ToText(const CheatValue& value);
    // The value of `text` read as the type named `fullName`; none, with the
    // error "The value cannot be parsed.", for text that does not parse or a
    // type outside the six.
    static CheatArgument Parse(std::string_view fullName, std::string_view text);
};

// The parameter type of a cheat method as the registry sees it.
template <class T>
struct CheatTypeOf {
    static constexpr CheatType type = CheatType::Other;
};
template <>
struct CheatTypeOf<std::string> {
    static constexpr CheatType type = CheatType::String;
};
template <>
struct CheatTypeOf<bool> {
    static constexpr CheatType type = CheatType::Boolean;
};
template <>
struct CheatTypeOf<float> {
    static constexpr CheatType type = CheatType::Single;
};
template <>
struct CheatTypeOf<std::int32_t> {
    static constexpr CheatType type = CheatType::Int32;
};
template <>
struct CheatTypeOf<double> {
    static constexpr CheatType type = CheatType::Double;
};
template <>
struct CheatTypeOf<engine::DateTime> {
    static constexpr CheatType type = CheatType::DateTime;
};

}  // namespace VarnoxFramework::Cheats
