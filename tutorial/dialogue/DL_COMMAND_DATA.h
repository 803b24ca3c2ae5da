#pragma once
// The command part of a mascot line: call-like tokens such as
// "[wait]Move(a b) Play(x)", each a name and its blank-separated arguments.

#include <string>
#include <string_view>
#include <vector>

namespace DIALOGUE {

class DL_COMMAND_DATA {
public:
    static constexpr std::string_view COMMAND_PATTERN = R"(([\pL\pN_\.|+\[\]])*\(([^)]*)\),?)";
    static constexpr std::string_view WAITCOMMAND_ID = "[wait]";

    struct Command {
        std::string name;
        std::vector<std::string> arguments;
        bool waitForCompletion = false;
    };

    std::vector<Command> commands;

    explicit DL_COMMAND_DATA(std::string_view rawCommands);

    // Splits an argument text at blanks outside double quotes (the quotes are
    // dropped); two blanks in a row give an empty argument.
    static std::vector<std::string> GetArgs(std::string_view argumentText);

private:
    void RipCommands(std::string_view rawCommands);
};

}  // namespace DIALOGUE
