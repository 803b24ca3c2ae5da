#pragma once
// Composite formatting as the game's texts are written: "{0}" is the first
// argument, "{1,5}" pads to 5 characters (negative: on the right), "{0:F2}"
// formats a number, "{{" and "}}" are literal braces.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Lexiwell {

class CompositeFormat {
public:
    using Argument = std::variant<std::string, int64_t, double, float>;
    using Arguments = std::vector<Argument>;

    // None, with the reason in `error`, for a malformed format or an index beyond the
    // arguments.
    static std::optional<std::string> Format(std::string_view format, const Arguments& arguments,
                                             std::string* error = nullptr);
    // An argument's text under a format string (numbers only; text ignores it).
    static std::string ArgumentText(const Argument& argument, std::string_view formatString);
};

}  // namespace Lexiwell
