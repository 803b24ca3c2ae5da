/*
 * Splits a raw line into speaker, spoken text and commands by locating the first pair of unescaped
 * quotes and the first command outside it. RipContent compares these positions to choose how the
 * line is cut, and Parse hands the pieces to DIALOGUE_LINE together with the raw text.
 */
#include "tutorial/dialogue/DialogueParser.h"

#include "engine/core/Regex.h"
#include "engine/core/TextTrim.h"

namespace DIALOGUE {

namespace {

constexpr long kNotFound = -1;

// Positions of the first two double quotes not escaped by a backslash.
void FindQuotes(std::string_view line, long& open, long& close) {
    open = close = kNotFound;
    bool escaped = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '\\') {
            // Toggling lets a doubled backslash cancel itself, so a quote after two backslashes
            // still counts.
            escaped = !escaped;
            continue;
        }
        if (c == '"' && !escaped) {
            if (open == kNotFound) {
                open = static_cast<long>(i);
            } else if (close == kNotFound) {
                close = static_cast<long>(i);
            }
        }
        escaped = false;
    }
}

long FindCommandStart(std::string_view line, long open, long close) {
    static const engine::Regex pattern(DialogueParser::commandRegexPattern);
    for (const engine::RegexMatch& match : pattern.Matches(line)) {
        long at = static_cast<long>(match.position);
        // Without quotes both bounds are -1, so the first match is accepted; a call inside the
        // spoken text is skipped.
        if (at < open || at > close) return at;
    }
    return kNotFound;
}

std::string Unescape(std::string_view quoted) {
    std::string text;
    for (size_t i = 0; i < quoted.size(); ++i) {
        if (quoted[i] == '\\' && i + 1 < quoted.size() && quoted[i + 1] == '"') continue;
        text += quoted[i];
    }
    return text;
}

}  // namespace

DialogueParser::Content DialogueParser::RipContent(std::string_view line) {
    long open = kNotFound;
    long close = kNotFound;
    FindQuotes(line, open, close);
    long command = FindCommandStart(line, open, close);
    Content content;
    if (open == kNotFound && command != kNotFound) {
        content.commands = std::string(engine::TextTrim::Trim(line));
    } else if (close != kNotFound && (command == kNotFound || command > close)) {
        // For Ana "Hi" wave(1), open is 4, close is 7 and command is 9, which gives speaker Ana,
        // dialogue Hi and commands wave(1).
        content.speaker =
            std::string(engine::TextTrim::Trim(line.substr(0, static_cast<size_t>(open))));
        content.dialogue = Unescape(
            line.substr(static_cast<size_t>(open) + 1, static_cast<size_t>(close - open - 1)));
        if (command != kNotFound) {
            content.commands =
                std::string(engine::TextTrim::Trim(line.substr(static_cast<size_t>(command))));
        }
    } else if (command != kNotFound && command < open) {
        // A call ahead of the first quote may hold that quote in its arguments, so the line is
        // kept whole as commands.
        content.commands = std::string(line);
    } else {
        // Plain text, or a line whose quote is not closed, is spoken as it stands.
        content.dialogue = std::string(line);
    }
    return content;
}

DIALOGUE_LINE DialogueParser::Parse(const std::string& rawLine) {
    Content content = RipContent(rawLine);
    return DIALOGUE_LINE(rawLine, content.speaker, content.dialogue, content.commands);
}

}  // namespace DIALOGUE
