#pragma once
// A described record's fields as its XML form has them: property names and
// order (see Describe.h for .Property() and .PropertyOrder()).

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/serial/Describe.h"

namespace engine::serial {

// The property name a field implies: "_nombre" -> "Nombre", "levelNumber" ->
// "LevelNumber"; the field's own property name when it has one.
template <class Field>
std::string XmlElementName(const Field& field) {
    if (!field.property.empty()) return std::string(field.property);
    std::string_view name = field.name;
    if (!name.empty() && name.front() == '_') name.remove_prefix(1);
    std::string element(name);
    if (!element.empty() && element[0] >= 'a' && element[0] <= 'z') element[0] -= 'a' - 'A';
    return element;
}

template <Described T>
constexpr auto XmlFieldOrder() {
    constexpr auto fields = T::Fields();
    constexpr std::size_t count = std::tuple_size_v<decltype(fields)>;
    std::array<int, count> keys{};
    std::size_t at = 0;
    std::apply(
        [&](const auto&... field) {
            ((keys[at] = field.propertyOrder >= 0 ? field.propertyOrder : static_cast<int>(at),
              ++at),
             ...);
        },
        fields);
    std::array<std::size_t, count> order{};
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    // Insertion sort: stable, and fine for a record's handful of fields.
    for (std::size_t i = 1; i < count; ++i) {
        for (std::size_t j = i; j > 0 && keys[order[j - 1]] > keys[order[j]]; --j) {
            std::swap(order[j - 1], order[j]);
        }
    }
    return order;
}

// Calls `visit(field)` for each field of T in XML order.
template <Described T, class Visit>
void ForEachXmlField(Visit&& visit) {
    static constexpr auto fields = T::Fields();
    static constexpr auto order = XmlFieldOrder<T>();
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (visit(std::get<order[I]>(fields)), ...);
    }
    (std::make_index_sequence<order.size()>{});
}

}  // namespace engine::serial
