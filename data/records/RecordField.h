#pragma once
// The field description of the game's records. Each field names its stored
// member (the JSON key), the property over it (the XML element name) and the
// property's place among the XML elements, so the JSON documents and the XML
// codec walk one list:
//
//   static constexpr auto Fields() {
//       return engine::serial::Describe(RecordField("indice", &ItemIndividual::indice, "Indice",
//       0),
//                                       ...);
//   }

#include <string_view>

#include "engine/serial/Describe.h"

template <class Record, class Member>
constexpr engine::serial::FieldInfo<Record, Member> RecordField(std::string_view name,
                                                                Member Record::*member,
                                                                std::string_view property,
                                                                int propertyOrder) {
    return engine::serial::Field(name, member).Property(property).PropertyOrder(propertyOrder);
}
