#pragma once
// Reading helpers over pugixml nodes for the XML codec.

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace engine::serial {

class XmlNodes {
public:
    // Every text and CDATA child of `element`, joined.
    static std::string Text(const pugi::xml_node& element);
    // The xsi attribute `localName` ("nil", "type") of `element`, whatever
    // prefix the text bound to the schema-instance namespace; null when absent.
    static pugi::xml_attribute XsiAttribute(const pugi::xml_node& element,
                                            std::string_view localName);
    // xsi:nil="true" (or "1").
    static bool IsNil(const pugi::xml_node& element);
    // The local part of xsi:type, empty when the element has none.
    static std::string_view XsiType(const pugi::xml_node& element);
    // The first child element named `name`; null when none.
    static pugi::xml_node Child(const pugi::xml_node& element, std::string_view name);
};

}  // namespace engine::serial
