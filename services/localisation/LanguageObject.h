#pragma once
// One language's text table: its texts parallel to the key index's rows,
// with the language's own description. An empty text is a text missing in
// this language.

#include <optional>
#include <string>
#include <vector>

namespace Lexiwell {

class LanguageObject {
public:
    int index = 0;
    std::string languageCode;
    std::string languageHeader;
    std::string language;
    std::string languageOrig;
    std::string languageDirection = "ltr";
    std::string fontTTF;
    std::string fontRich;
    std::vector<std::string> Values;

    // None for a row beyond the table or an empty text.
    std::optional<std::string> GetText(size_t position) const;
    void addText(std::string text) { Values.push_back(std::move(text)); }
    std::string GetAllTexts() const;
    const std::vector<std::string>& GetAllTextsList() const { return Values; }
    // Each character of every text once, in order of first appearance (for font atlases).
    std::string GetAllCharacters() const;
};

}  // namespace Lexiwell
