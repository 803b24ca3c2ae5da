/*
 * Builds the XML by appending to one string while a stack holds the elements still open. Open
 * leaves its start tag without the closing bracket until a child, text or Close decides how it
 * ends, so Attribute has an effect only before any of these. Finish closes what is left and moves
 * the text out.
 */
#include "engine/serial/XmlWriter.h"

#include "engine/serial/XmlText.h"

namespace engine::serial {

XmlWriter::XmlWriter() : out_(kDeclaration) {}

void XmlWriter::Open(std::string_view name) {
    EndStartTag();
    if (!open_.empty()) open_.back().hasChildren = true;
    NewLine();
    out_ += '<';
    out_ += name;
    bool root = !rootOpened_;
    rootOpened_ = true;
    open_.push_back({std::string(name)});
    startTagOpen_ = true;
    if (root && rootNamespaces_) {
        Attribute("xmlns:xsi", XmlText::kInstanceNamespace);
        Attribute("xmlns:xsd", XmlText::kSchemaNamespace);
    }
}

void XmlWriter::Attribute(std::string_view name, std::string_view value) {
    if (!startTagOpen_) return;
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    XmlText::AppendEscaped(out_, value);
    out_ += '"';
}

void XmlWriter::Text(std::string_view text) {
    // Empty text leaves the start tag open, so Close writes the short form.
    if (open_.empty() || text.empty()) return;
    EndStartTag();
    XmlText::AppendEscaped(out_, text);
}

void XmlWriter::Close() {
    if (open_.empty()) return;
    Frame frame = std::move(open_.back());
    open_.pop_back();
    if (startTagOpen_) {
        out_ += " />";
        startTagOpen_ = false;
        return;
    }
    // An element holding only text closes on the same line, so no indentation gets into its value.
    if (frame.hasChildren) NewLine();
    out_ += "</";
    out_ += frame.name;
    out_ += '>';
}

std::string XmlWriter::Finish() {
    while (!open_.empty()) Close();
    return std::move(out_);
}

void XmlWriter::EndStartTag() {
    if (!startTagOpen_) return;
    out_ += '>';
    startTagOpen_ = false;
}

void XmlWriter::NewLine() {
    out_ += '\n';
    // Open calls this before its push and Close after its pop, so both tags of an element line up.
    out_.append(open_.size() * 2, ' ');
}

}  // namespace engine::serial
