#pragma once
// One mascot line after parsing: who speaks, what is said (in segments) and
// which commands run. A part is there only when its text was not blank.

#include <optional>
#include <string>

#include "tutorial/dialogue/DL_COMMAND_DATA.h"
#include "tutorial/dialogue/DL_DIALOGUE_DATA.h"
#include "tutorial/dialogue/DL_SPEAKER_DATA.h"

namespace DIALOGUE {

class DIALOGUE_LINE {
public:
    std::string rawData;
    std::optional<DL_SPEAKER_DATA> speakerData;
    std::optional<DL_DIALOGUE_DATA> dialogueData;
    std::optional<DL_COMMAND_DATA> commandData;

    // Throws DialogueFormatError when a part cannot be read.
    DIALOGUE_LINE(std::string rawLine, std::string_view speaker, std::string_view dialogue,
                  std::string_view commands);

    bool hasSpeaker() const { return speakerData.has_value(); }
    bool hasDialogue() const { return dialogueData.has_value(); }
    bool hasCommands() const { return commandData.has_value(); }
};

}  // namespace DIALOGUE
