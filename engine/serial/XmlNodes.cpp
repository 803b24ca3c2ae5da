/*
 * Answers the codec's questions about parsed pugixml nodes: an element's text, its first child of
 * a given name, its nil and type marks. IsNil and XsiType both go through XsiAttribute, which
 * matches by namespace rather than by prefix, resolving each prefix through the element and its
 * ancestors. Anything absent comes back as a null handle, false or empty text.
 */
#include "engine/serial/XmlNodes.h"

#include "engine/serial/XmlText.h"

namespace engine::serial {

namespace {

// The namespace a prefix stands for at `element`, from the nearest declaration.
std::string_view NamespaceOf(pugi::xml_node element, std::string_view prefix) {
    std::string declaration = "xmlns:" + std::string(prefix);
    for (; element; element = element.parent()) {
        if (auto attribute = element.attribute(declaration.c_str())) return attribute.value();
    }
    // An undeclared prefix gives empty text, which never equals the instance namespace, so
    // XsiAttribute passes over its attribute.
    return {};
}

}  // namespace

std::string XmlNodes::Text(const pugi::xml_node& element) {
    std::string text;
    for (auto child : element.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        }
    }
    return text;
}

pugi::xml_attribute XmlNodes::XsiAttribute(const pugi::xml_node& element,
                                           std::string_view localName) {
    for (auto attribute : element.attributes()) {
        std::string_view name = attribute.name();
        auto colon = name.find(':');
        if (colon == std::string_view::npos || name.substr(colon + 1) != localName) continue;
        if (NamespaceOf(element, name.substr(0, colon)) == XmlText::kInstanceNamespace) {
            return attribute;
        }
    }
    return {};
}

bool XmlNodes::IsNil(const pugi::xml_node& element) {
    auto nil = XsiAttribute(element, "nil");
    if (!nil) return false;
    std::string_view value = nil.value();
    return value == "true" || value == "1";
}

std::string_view XmlNodes::XsiType(const pugi::xml_node& element) {
    std::string_view type = XsiAttribute(element, "type").value();
    // Of a type such as "p:Level" only "Level" is kept, and the prefix is not resolved. The view
    // points into the document's own text, so it must not outlive the document.
    auto colon = type.find(':');
    return colon == std::string_view::npos ? type : type.substr(colon + 1);
}

pugi::xml_node XmlNodes::Child(const pugi::xml_node& element, std::string_view name) {
    for (auto child : element.children()) {
        if (child.type() == pugi::node_element && name == child.name()) return child;
    }
    return {};
}

}  // namespace engine::serial
