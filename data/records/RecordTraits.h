#pragma once
// Type tests the record codecs share.

#include <cstddef>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

template <class T>
struct IsOptionalType : std::false_type {};
template <class T>
struct IsOptionalType<std::optional<T>> : std::true_type {};
template <class T>
inline constexpr bool kIsOptional = IsOptionalType<T>::value;

template <class T>
struct IsVectorType : std::false_type {};
template <class T, class A>
struct IsVectorType<std::vector<T, A>> : std::true_type {};
template <class T>
inline constexpr bool kIsVector = IsVectorType<T>::value;

// A record's field description, built once (Fields() rebuilt on every visit
// costs more than the visit).
template <class T>
inline constexpr auto kRecordFields = T::Fields();

template <class T>
inline constexpr std::size_t kRecordFieldCount = std::tuple_size_v<decltype(T::Fields())>;

// Calls `visit(field)` for each field of T, in described order.
template <class T, class Visit>
constexpr void VisitRecordFields(Visit&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, kRecordFields<T>);
}

// Calls `visit(field)` for the field at `index`.
template <class T, class Visit>
constexpr void VisitRecordField(std::size_t index, Visit&& visit) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((I == index ? (visit(std::get<I>(kRecordFields<T>)), 0) : 0), ...);
    }
    (std::make_index_sequence<kRecordFieldCount<T>>{});
}
