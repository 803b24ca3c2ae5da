/*
 * Shared helpers for reading and writing XML: element names for arrays, error texts, trimming, and
 * the checks a document must pass. ParseXml fills a pugixml document and accepts it only with a
 * single root element; CheckXmlRoot then compares that root's name with the expected one. Both
 * return false on failure and fill the error text only when the caller passed a place for it.
 */
#include "engine/serial/Xml.h"

namespace engine::serial {

namespace {

constexpr size_t kQuotedTextLimit = 40;

}  // namespace

std::string XmlArrayName(std::string_view itemName) {
    std::string name = "ArrayOf";
    name += itemName;
    // Index 7 is the first character after "ArrayOf", so "int" gives "ArrayOfInt". For an empty
    // item name it is the string's terminator, which the range test leaves alone.
    char& first = name[7];
    if (first >= 'a' && first <= 'z') first = static_cast<char>(first - 'a' + 'A');
    return name;
}

std::string XmlValueError(std::string_view text, std::string_view typeName) {
    // The limit counts bytes; the dots appear only when something was cut, so a text of exactly 40
    // is quoted whole.
    std::string quoted(text.substr(0, kQuotedTextLimit));
    if (text.size() > kQuotedTextLimit) quoted += "...";
    return "\"" + quoted + "\" is not a valid " + std::string(typeName);
}

void XmlWriteTextElement(XmlWriter& writer, std::string_view element, std::string_view text) {
    writer.Open(element);
    writer.Text(text);
    writer.Close();
}

std::string_view XmlTrim(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // Still a view into the caller's text, and empty when all of it was white space.
    return text;
}

bool ParseXml(std::string_view text, pugi::xml_document& document, std::string* error) {
    // Keep a text that is all white space ("<Texto>  </Texto>"); line ends
    // fold as in any XML reader (a CR the writer kept is a reference).
    constexpr unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    auto result = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result) {
        if (error) {
            *error =
                std::string(result.description()) + " at offset " + std::to_string(result.offset);
        }
        return false;
    }
    // pugixml accepts several top-level elements, so "<a/><b/>" loads and is refused here at the
    // second. The document is already filled by then; callers must go by the return value.
    int roots = 0;
    for (auto node : document.children()) {
        bool text = node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
        if (node.type() == pugi::node_element) ++roots;
        if (text || roots > 1) {
            if (error) *error = "content outside the one root element";
            return false;
        }
    }
    if (roots == 0) {
        if (error) *error = "no root element";
        return false;
    }
    return true;
}

bool CheckXmlRoot(const pugi::xml_node& root, std::string_view expected, std::string* error) {
    if (expected == root.name()) return true;
    if (error) {
        *error = "root element <" + std::string(root.name()) + "> where <" + std::string(expected) +
                 "> was expected";
    }
    return false;
}

}  // namespace engine::serial
