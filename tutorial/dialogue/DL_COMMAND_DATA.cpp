/*
 * Finds the call-like tokens with COMMAND_PATTERN and turns each into a Command, in text order.
 * RipCommands separates name, wait mark and argument text, then GetArgs cuts that text into
 * arguments. Text that matches no token is passed over without an error.
 */
#include "tutorial/dialogue/DL_COMMAND_DATA.h"

#include "engine/core/Regex.h"
#include "engine/core/TextCase.h"
#include "engine/core/TextTrim.h"

namespace DIALOGUE {

DL_COMMAND_DATA::DL_COMMAND_DATA(std::string_view rawCommands) {
    RipCommands(rawCommands);
}

void DL_COMMAND_DATA::RipCommands(std::string_view rawCommands) {
    static const engine::Regex pattern(COMMAND_PATTERN);
    for (const engine::RegexMatch& match : pattern.Matches(rawCommands)) {
        std::string_view text = rawCommands.substr(match.position, match.length);
        // The pattern requires a bracket, so one is found; the name before it may be empty.
        size_t open = text.find('(');
        Command command;
        command.name = std::string(engine::TextTrim::Trim(text.substr(0, open)));
        // The mark is matched in any case but cut by length: "[Wait]Move(a b)" gives the name
        // "Move" with waitForCompletion set.
        if (engine::TextCase::ToLowerInvariant(command.name).rfind(WAITCOMMAND_ID, 0) == 0) {
            command.name.erase(0, WAITCOMMAND_ID.size());
            command.waitForCompletion = true;
        }
        std::string_view arguments = text.substr(open + 1);
        // The pattern lets an argument text contain a further opening bracket, and the text ends
        // there: "A(b(c)" leaves "b".
        size_t nextOpen = arguments.find('(');
        if (nextOpen != std::string_view::npos) arguments = arguments.substr(0, nextOpen);
        while (!arguments.empty() && (arguments.back() == ')' || arguments.back() == ',')) {
            arguments.remove_suffix(1);
        }
        command.arguments = GetArgs(arguments);
        commands.push_back(std::move(command));
    }
}

std::vector<std::string> DL_COMMAND_DATA::GetArgs(std::string_view argumentText) {
    std::vector<std::string> arguments;
    std::string current;
    bool quoting = false;
    for (char c : argumentText) {
        if (c == '"') {
            quoting = !quoting;
        } else if (quoting || c != ' ') {
            current += c;
        } else {
            arguments.push_back(current);
            current.clear();
            quoting = false;
        }
    }
    // Only a non-empty rest is added, so a single blank at the end adds no argument and an empty
    // text gives none.
    if (!current.empty()) arguments.push_back(current);
    return arguments;
}

}  // namespace DIALOGUE
