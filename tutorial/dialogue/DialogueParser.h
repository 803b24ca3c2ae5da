#pragma once
// Reads one raw mascot line: a double-quoted stretch is the spoken text, what
// stands before it names the speaker, and call-like tokens outside the quotes
// are commands. Keeps no state between lines.

#include <string>
#include <string_view>

#include "tutorial/dialogue/DIALOGUE_LINE.h"

namespace DIALOGUE {

class DialogueParser {
public:
    // The start of a command: a non-blank character directly before "(", with
    // the word characters and brackets in front of it.
    static constexpr std::string_view commandRegexPattern = R"([\pL\pN_\[\]]*[^\s\p{Z}]\()";

    struct Content {
        std::string speaker;
        std::string dialogue;
        std::string commands;
    };

    // Throws DialogueFormatError for a line the grammar cannot read.
    static DIALOGUE_LINE Parse(const std::string& rawLine);
    static Content RipContent(std::string_view rawLine);
};

}  // namespace DIALOGUE
