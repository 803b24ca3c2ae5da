#pragma once
// A record names its fields once, in the order they are written:
//
//   struct UserVariableBase {
//       std::string idVariable;
//       std::optional<std::string> value;
//       static constexpr auto Fields() {
//           return serial::Describe(serial::Field("value", &UserVariableBase::value),
//                                   serial::Field("IdVariable", &UserVariableBase::idVariable));
//       }
//   };
//
// Every codec (JSON, XML) walks that description with ForEachField.

#include <string_view>
#include <tuple>
#include <type_traits>

namespace engine::serial {

template <class Record, class Member>
struct FieldInfo {
    using RecordType = Record;
    using MemberType = Member;
    std::string_view name;
    Member Record::*member;
};

template <class Record, class Member>
constexpr FieldInfo<Record, Member> Field(std::string_view name, Member Record::*member) {
    return {name, member};
}

template <class... Fields>
constexpr std::tuple<Fields...> Describe(Fields... fields) {
    return {fields...};
}

template <class T>
concept Described = requires {
    T::Fields();
};

// Calls `visit(field)` for each field of T, in described order.
template <Described T, class Visit>
constexpr void ForEachField(Visit&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, T::Fields());
}

}  // namespace engine::serial
