#pragma once
// How each supported C++ type maps to the XML form the game stores (see
// Xml.h). Each codec gives the element name of its type (for roots and list
// items), writes one element, and reads one element back; Read returns false
// with `error` set when the element's text does not fit.
//
//   bool                  "boolean"        true / false
//   integers              "int", "long", "unsignedLong", ...
//   float, double         "float", "double" (see XmlText.h)
//   std::string           "string"
//   DateTime              "dateTime"
//   enumerations          member name (EnumNames.h, or XmlEnumText below)
//   Vector3, Color        "Vector3" (x, y, z), "Color" (r, g, b, a)
//   vector<X>             "ArrayOf" + X's name, one child per element named
//                         after X
//   optional<X>           absent: left out of a record, xsi:nil elsewhere
//   records               XmlTypeName (T::kTypeName); one child per property
//                         in property order (see XmlFields.h); unknown
//                         children ignored, missing ones keep their value
//   shared_ptr<T>,        T, or one of XmlDerivedTypes (T::XmlDerived), which
//   unique_ptr<T>         is written with xsi:type="<its type name>"

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/serial/EnumNames.h"
#include "engine/serial/XmlFields.h"
#include "engine/serial/XmlNodes.h"
#include "engine/serial/XmlText.h"
#include "engine/serial/XmlWriter.h"

namespace engine::serial {

template <class T>
struct XmlCodec {
    static_assert(sizeof(T) == 0, "this type has no XML form; describe it with Fields()");
};

// The element name of a record type (roots and list items): T::kTypeName, or
// a specialisation of this for a record that cannot carry one.
template <class T>
struct XmlTypeName {
    static std::string_view Get() { return T::kTypeName; }
};

// The records derived from T that a list of T may hold: T::XmlDerived (a
// std::tuple of them), or a specialisation of this.
template <class T>
struct XmlDerivedTypes {
    using type = std::tuple<>;
};
template <class T>
requires requires {
    typename T::XmlDerived;
}
struct XmlDerivedTypes<T> {
    using type = typename T::XmlDerived;
};

// "ArrayOfString" from "string".
std::string XmlArrayName(std::string_view itemName);
// The error for a text that is not a `typeName`.
std::string XmlValueError(std::string_view text, std::string_view typeName);
void XmlWriteTextElement(XmlWriter& writer, std::string_view element, std::string_view text);
// `text` without XML white space at either end.
std::string_view XmlTrim(std::string_view text);

// Whether a record writes the property at all: absent values are left out.
template <class T>
bool XmlPresent(const T&) {
    return true;
}
template <class T>
bool XmlPresent(const std::optional<T>& value) {
    return value.has_value();
}
template <class T>
bool XmlPresent(const std::shared_ptr<T>& value) {
    return value != nullptr;
}
template <class T>
bool XmlPresent(const std::unique_ptr<T>& value) {
    return value != nullptr;
}

// A value written as one text element, parsed back by `Parse`.
template <class T, auto Name, auto Format, auto Parse>
struct XmlTextCodec {
    static constexpr bool kComplex = false;
    static std::string TypeName() { return Name(); }
    static void Write(XmlWriter& writer, std::string_view element, const T& value) {
        XmlWriteTextElement(writer, element, Format(value));
    }
    static bool Read(const pugi::xml_node& element, T& out, std::string& error) {
        std::string text = XmlNodes::Text(element);
        auto parsed = Parse(text);
        if (!parsed) {
            error = XmlValueError(text, TypeName());
            return false;
        }
        out = static_cast<T>(*parsed);
        return true;
    }
};

constexpr const char* XmlBooleanName() {
    return "boolean";
}
constexpr const char* XmlFloatName() {
    return "float";
}
constexpr const char* XmlDoubleName() {
    return "double";
}
constexpr const char* XmlDateTimeName() {
    return "dateTime";
}

template <>
struct XmlCodec<bool>
    : XmlTextCodec<bool, XmlBooleanName, XmlText::FormatBool, XmlText::ParseBool> {};

template <class T>
concept XmlInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

template <XmlInteger T>
constexpr const char* XmlIntegerName() {
    constexpr bool s = std::is_signed_v<T>;
    switch (sizeof(T)) {
        case 1:
            return s ? "byte" : "unsignedByte";
        case 2:
            return s ? "short" : "unsignedShort";
        case 4:
            return s ? "int" : "unsignedInt";
        default:
            return s ? "long" : "unsignedLong";
    }
}

template <XmlInteger T>
std::string XmlFormatInteger(T value) {
    return std::to_string(value);
}

template <XmlInteger T>
std::optional<T> XmlParseInteger(std::string_view text) {
    if constexpr (std::is_signed_v<T>) {
        auto wide = XmlText::ParseInt(text);
        if (!wide || !std::in_range<T>(*wide)) return std::nullopt;
        return static_cast<T>(*wide);
    } else {
        auto wide = XmlText::ParseUInt(text);
        if (!wide || !std::in_range<T>(*wide)) return std::nullopt;
        return static_cast<T>(*wide);
    }
}

template <XmlInteger T>
struct XmlCodec<T> : XmlTextCodec<T, XmlIntegerName<T>, XmlFormatInteger<T>, XmlParseInteger<T>> {};

template <>
struct XmlCodec<float>
    : XmlTextCodec<float, XmlFloatName, XmlText::FormatFloat, XmlText::ParseFloat> {};

template <>
struct XmlCodec<double>
    : XmlTextCodec<double, XmlDoubleName, XmlText::FormatDouble, XmlText::ParseDouble> {};

template <>
struct XmlCodec<DateTime>
    : XmlTextCodec<DateTime, XmlDateTimeName, XmlText::FormatDateTime, XmlText::ParseDateTime> {};

template <>
struct XmlCodec<std::string> {
    static constexpr bool kComplex = false;
    static std::string TypeName() { return "string"; }
    static void Write(XmlWriter& writer, std::string_view element, const std::string& value) {
        XmlWriteTextElement(writer, element, value);
    }
    static bool Read(const pugi::xml_node& element, std::string& out, std::string&) {
        out = XmlNodes::Text(element);
        return true;
    }
};

// Enumerations are written by member name. By default the names come from
// EnumNames (EnumNames.h); specialise XmlEnumText for an enumeration that
// names its members otherwise.
template <class E>
struct XmlEnumText {
    static std::string Name(E value) { return std::string(EnumName(value)); }
    static std::optional<E> Parse(std::string_view name) { return ParseEnumName<E>(name); }
};

// A value without a member name is written as its number, which reads back.
template <class E>
requires std::is_enum_v<E>
struct XmlCodec<E> {
    using Underlying = std::underlying_type_t<E>;
    static constexpr bool kComplex = false;
    static void Write(XmlWriter& writer, std::string_view element, E value) {
        std::string name = XmlEnumText<E>::Name(value);
        if (name.empty()) name = std::to_string(static_cast<Underlying>(value));
        XmlWriteTextElement(writer, element, name);
    }
    static bool Read(const pugi::xml_node& element, E& out, std::string& error) {
        std::string text = XmlNodes::Text(element);
        std::string_view name = XmlTrim(text);
        if (auto member = XmlEnumText<E>::Parse(name)) {
            out = *member;
            return true;
        }
        if (auto number = XmlParseInteger<Underlying>(name)) {
            out = static_cast<E>(*number);
            return true;
        }
        error = XmlValueError(text, "member name");
        return false;
    }
};

// Fixed float children, as the engine's vector and colour types have them.
template <class T, std::size_t N>
struct XmlFloatsCodec {
    using Members = std::array<std::pair<const char*, float T::*>, N>;
    static constexpr bool kComplex = true;
    static void WriteFloats(XmlWriter& writer, std::string_view element, const T& value,
                            const Members& members) {
        writer.Open(element);
        for (const auto& [name, member] : members) {
            XmlCodec<float>::Write(writer, name, value.*member);
        }
        writer.Close();
    }
    static bool ReadFloats(const pugi::xml_node& element, T& out, std::string& error,
                           const Members& members) {
        for (const auto& [name, member] : members) {
            auto child = XmlNodes::Child(element, name);
            if (child && !XmlCodec<float>::Read(child, out.*member, error)) {
                error = std::string(name) + ": " + error;
                return false;
            }
        }
        return true;
    }
};

template <>
struct XmlCodec<Vector3> : XmlFloatsCodec<Vector3, 3> {
    static constexpr Members kMembers{{{"x", &Vector3::x}, {"y", &Vector3::y}, {"z", &Vector3::z}}};
    static std::string TypeName() { return "Vector3"; }
    static void Write(XmlWriter& writer, std::string_view element, const Vector3& value) {
        WriteFloats(writer, element, value, kMembers);
    }
    static bool Read(const pugi::xml_node& element, Vector3& out, std::string& error) {
        return ReadFloats(element, out, error, kMembers);
    }
};

template <>
struct XmlCodec<Color> : XmlFloatsCodec<Color, 4> {
    static constexpr Members kMembers{
        {{"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}}};
    static std::string TypeName() { return "Color"; }
    static void Write(XmlWriter& writer, std::string_view element, const Color& value) {
        WriteFloats(writer, element, value, kMembers);
    }
    // A colour read from XML starts all zero, as a fresh colour value does there.
    static bool Read(const pugi::xml_node& element, Color& out, std::string& error) {
        out = Color(0, 0, 0, 0);
        return ReadFloats(element, out, error, kMembers);
    }
};

template <class T>
struct XmlCodec<std::optional<T>> {
    static constexpr bool kComplex = XmlCodec<T>::kComplex;
    static std::string TypeName() { return XmlCodec<T>::TypeName(); }
    static void Write(XmlWriter& writer, std::string_view element, const std::optional<T>& value) {
        if (value) return XmlCodec<T>::Write(writer, element, *value);
        writer.Open(element);
        writer.Attribute("xsi:nil", "true");
        writer.Close();
    }
    static bool Read(const pugi::xml_node& element, std::optional<T>& out, std::string& error) {
        if (XmlNodes::IsNil(element)) {
            out.reset();
            return true;
        }
        T value{};
        if (!XmlCodec<T>::Read(element, value, error)) return false;
        out = std::move(value);
        return true;
    }
};

template <class T>
struct XmlCodec<std::vector<T>> {
    static constexpr bool kComplex = true;
    static std::string TypeName() { return XmlArrayName(XmlCodec<T>::TypeName()); }
    static void Write(XmlWriter& writer, std::string_view element, const std::vector<T>& values) {
        std::string itemName = XmlCodec<T>::TypeName();
        writer.Open(element);
        for (const auto& value : values) XmlCodec<T>::Write(writer, itemName, value);
        writer.Close();
    }
    static bool Read(const pugi::xml_node& element, std::vector<T>& out, std::string& error) {
        std::string itemName = XmlCodec<T>::TypeName();
        std::vector<T> values;
        for (auto child : element.children()) {
            if (child.type() != pugi::node_element || itemName != child.name()) continue;
            if (!XmlCodec<T>::Read(child, values.emplace_back(), error)) {
                error = itemName + " " + std::to_string(values.size()) + ": " + error;
                return false;
            }
        }
        out = std::move(values);
        return true;
    }
};

template <Described T>
struct XmlCodec<T> {
    static constexpr bool kComplex = true;
    static std::string TypeName() { return std::string(XmlTypeName<T>::Get()); }
    static void Write(XmlWriter& writer, std::string_view element, const T& record) {
        writer.Open(element);
        WriteProperties(writer, record);
        writer.Close();
    }
    static bool Read(const pugi::xml_node& element, T& out, std::string& error) {
        bool ok = true;
        ForEachXmlField<T>([&](const auto& field) {
            using Member = typename std::decay_t<decltype(field)>::MemberType;
            if (!ok) return;
            std::string name = XmlElementName(field);
            auto child = XmlNodes::Child(element, name);
            if (child && !XmlCodec<Member>::Read(child, out.*field.member, error)) {
                error = name + ": " + error;
                ok = false;
            }
        });
        return ok;
    }
    static void WriteProperties(XmlWriter& writer, const T& record) {
        ForEachXmlField<T>([&](const auto& field) {
            using Member = typename std::decay_t<decltype(field)>::MemberType;
            const Member& value = record.*field.member;
            if (XmlPresent(value)) XmlCodec<Member>::Write(writer, XmlElementName(field), value);
        });
    }
};

// An element of a list of records that may hold derived records.
template <class Pointer, Described T>
struct XmlPointerCodec {
    using Derived = typename XmlDerivedTypes<T>::type;
    static_assert(std::tuple_size_v<Derived> == 0 || std::is_polymorphic_v<T>,
                  "a record with derived records needs a virtual destructor");
    static constexpr bool kComplex = true;
    static std::string TypeName() { return XmlCodec<T>::TypeName(); }

    static void Write(XmlWriter& writer, std::string_view element, const Pointer& value) {
        if (!value) {
            writer.Open(element);
            writer.Attribute("xsi:nil", "true");
            writer.Close();
            return;
        }
        bool written = [&]<class... D>(std::type_identity<std::tuple<D...>>) {
            return (WriteAs<D>(writer, element, *value) || ...);
        }(std::type_identity<Derived>{});
        if (written) return;
        XmlCodec<T>::Write(writer, element, *value);
    }

    static bool Read(const pugi::xml_node& element, Pointer& out, std::string& error) {
        if (XmlNodes::IsNil(element)) {
            out.reset();
            return true;
        }
        std::string_view type = XmlNodes::XsiType(element);
        if (type.empty() || type == XmlTypeName<T>::Get()) return ReadAs<T>(element, out, error);
        bool found = false, ok = false;
        auto tryRead = [&]<class D>(std::type_identity<D>) {
            if (found || type != XmlTypeName<D>::Get()) return;
            found = true;
            ok = ReadAs<D>(element, out, error);
        };
        [&]<class... D>(std::type_identity<std::tuple<D...>>) {
            (tryRead(std::type_identity<D>{}), ...);
        }(std::type_identity<Derived>{});
        if (found) return ok;
        error = "unknown xsi:type \"" + std::string(type) + "\"";
        return false;
    }

private:
    template <class D>
    static bool WriteAs(XmlWriter& writer, std::string_view element, const T& value) {
        const D* derived = dynamic_cast<const D*>(&value);
        if (!derived) return false;
        writer.Open(element);
        writer.Attribute("xsi:type", XmlTypeName<D>::Get());
        XmlCodec<D>::WriteProperties(writer, *derived);
        writer.Close();
        return true;
    }
    template <class D>
    static bool ReadAs(const pugi::xml_node& element, Pointer& out, std::string& error) {
        Pointer made(new D());
        if (!XmlCodec<D>::Read(element, static_cast<D&>(*made), error)) return false;
        out = std::move(made);
        return true;
    }
};

template <Described T>
struct XmlCodec<std::shared_ptr<T>> : XmlPointerCodec<std::shared_ptr<T>, T> {};

template <Described T>
struct XmlCodec<std::unique_ptr<T>> : XmlPointerCodec<std::unique_ptr<T>, T> {};

}  // namespace engine::serial
