#pragma once
// The XML text the game keeps small values in: records, lists and simple
// values (see XmlCodec.h for the type mapping), in this shape:
//
//   <?xml version="1.0" encoding="utf-16"?>
//   <Level xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
//   xmlns:xsd="http://www.w3.org/2001/XMLSchema">
//     <LevelNumber>0</LevelNumber>
//     <Reward>10</Reward>
//   </Level>
//
// Records and lists declare the two prefixes on their root; a simple value is
// one bare element ("<boolean>true</boolean>"); an absent value at the root is
// an xsi:nil element. Text drops the characters XML 1.0 forbids; CR, LF and
// white space at either end survive a round trip. Reading takes any
// well-formed text of that shape (the declaration's encoding is ignored: the
// text is UTF-8) and never throws.

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "engine/serial/XmlCodec.h"

namespace engine::serial {

template <class T>
std::string ToXml(const T& value) {
    XmlWriter writer;
    if (XmlCodec<T>::kComplex || !XmlPresent(value)) writer.DeclareNamespacesOnRoot();
    XmlCodec<T>::Write(writer, XmlCodec<T>::TypeName(), value);
    return writer.Finish();
}

// Parses `text` into `document`; false with `error` set when it is not
// well-formed XML with one root element.
bool ParseXml(std::string_view text, pugi::xml_document& document, std::string* error);
// False with `error` set when `root` is not named `expected`.
bool CheckXmlRoot(const pugi::xml_node& root, std::string_view expected, std::string* error);

// None when `text` is not well-formed, its root is not T's, or a value does
// not fit its type; `error`, when given, receives the reason.
template <class T>
std::optional<T> FromXml(std::string_view text, std::string* error = nullptr) {
    pugi::xml_document document;
    if (!ParseXml(text, document, error)) return std::nullopt;
    auto root = document.document_element();
    if (!CheckXmlRoot(root, XmlCodec<T>::TypeName(), error)) return std::nullopt;
    T value{};
    std::string why;
    try {
        if (XmlCodec<T>::Read(root, value, why)) return value;
    } catch (const std::exception& e) {
        why = e.what();
    }
    if (error) *error = why;
    return std::nullopt;
}

}  // namespace engine::serial
