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
//
// XML writes a record's properties: the element name is the property over the
// field, by default the field name with a leading underscore dropped and the
// first letter upper-case ("_nombre" -> "Nombre"), in described order. Where
// the XML form differs, say so on the field: .Property("Other") names the
// property, .PropertyOrder(n) places it (give every field of the record an
// order then; ties keep described order). A field type derived from FieldInfo
// may carry its own `property` and `propertyOrder` members instead.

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
    std::string_view property = {};  // empty: the property name implied by `name`
    int propertyOrder = -1;          // negative: the described place

    constexpr FieldInfo Property(std::string_view propertyName) const {
        FieldInfo copy = *this;
        copy.property = propertyName;
        return copy;
    }
    constexpr FieldInfo PropertyOrder(int order) const {
        FieldInfo copy = *this;
        copy.propertyOrder = order;
        return copy;
    }
};

template <class Record, class Member>
constexpr FieldInfo<Record, Member> Field(std::string_view name, Member Record::*member) {
    return {name, member, {}, -1};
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
