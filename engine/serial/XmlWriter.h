#pragma once
// Builds the codec's XML text: the declaration, then one element per line,
// indented by two spaces per level. An element with text keeps it on its own
// line ("<A>text</A>"), one with neither text nor children is "<A />".
//
//   XmlWriter w;
//   w.Open("Level");
//   w.Open("Reward"); w.Text("10"); w.Close();
//   w.Close();
//   std::string xml = w.Finish();

#include <string>
#include <string_view>
#include <vector>

namespace engine::serial {

class XmlWriter {
public:
    // The declaration names utf-16, as the text the game stores always has.
    static constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="utf-16"?>)";

    XmlWriter();

    // The root element (the first opened) declares the xsi and xsd prefixes.
    void DeclareNamespacesOnRoot() { rootNamespaces_ = true; }

    void Open(std::string_view name);
    // Only between Open and the element's first text or child.
    void Attribute(std::string_view name, std::string_view value);
    void Text(std::string_view text);
    void Close();

    std::string Finish();

private:
    struct Frame {
        std::string name;
        bool hasChildren = false;
    };

    void EndStartTag();
    void NewLine();

    std::string out_;
    std::vector<Frame> open_;
    bool startTagOpen_ = false;
    bool rootNamespaces_ = false;
    bool rootOpened_ = false;
};

}  // namespace engine::serial
