#pragma once
// Runs a conversation: each line is parsed and its spoken segments revealed
// one after another by the text architect. A player prompt first hurries the
// reveal, a second completes it.

#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class DL_DIALOGUE_DATA;

namespace DIALOGUE {

class DialogueSystem;
class TextArchitect;

class ConversationManager {
public:
    explicit ConversationManager(TextArchitect* architect);

    TextArchitect* architect;
    std::optional<engine::RoutineId> process;
    bool userPrompt = false;
    bool isWaitingOnAutoTimer = false;

    DialogueSystem* dialogueSystem() const;
    bool isRunning() const { return process.has_value(); }
    bool isRunningBlockText() const;
    // The line being said has segments still to come: the builder may rest
    // between two of them, but the line is not done.
    bool hasSegmentsToCome() const { return segmentsToCome_; }

    engine::RoutineId StartConversation(std::vector<std::string> conversation);
    void StopConversation();
    void OnUserPrompt_Next() { userPrompt = true; }

private:
    engine::Routine RunningConversation(std::vector<std::string> conversation);
    engine::Routine BuildLineSegments(DL_DIALOGUE_DATA line);
    engine::Routine BuildDialogue(std::string dialogue, bool append);

    bool segmentsToCome_ = false;
};

}  // namespace DIALOGUE
