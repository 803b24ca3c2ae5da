#pragma once
// Type tests the record codecs share.

#include <optional>
#include <type_traits>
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
