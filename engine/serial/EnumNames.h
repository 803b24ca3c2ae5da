#pragma once
// Member names of an enumeration, for the text forms that write them (XML,
// ToString). An enumeration whose values run 0, 1, 2, ... names them with a
// function found next to it by argument lookup:
//
//   enum class TipoItem { Gratis, Ad, Mundo };
//   constexpr std::array<std::string_view, 3> EnumNames(TipoItem) {
//       return {"Gratis", "Ad", "Mundo"};
//   }
//
// (inside a class, as a friend). EnumName gives the member name, or empty for
// a value without one; ParseEnumName matches a name exactly.

#include <concepts>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine::serial {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumNames(e).size() } -> std::convertible_to<std::size_t>;
};

template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    constexpr auto names = EnumNames(E{});
    auto index = static_cast<std::make_signed_t<std::underlying_type_t<E>>>(value);
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return {};
    return names[static_cast<std::size_t>(index)];
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnumName(std::string_view name) {
    constexpr auto names = EnumNames(E{});
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace engine::serial
