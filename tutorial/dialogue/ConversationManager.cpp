/*
 * Plays a list of raw lines as nested coroutines: RunningConversation parses a line,
 * BuildLineSegments walks its segments and BuildDialogue waits frame by frame until the architect
 * has shown one. The outer routine runs on the DialogueSystem, and its id in process is what
 * StopConversation needs to end it. Player prompts arrive through the userPrompt flag, which
 * BuildDialogue polls and clears.
 */
#include "tutorial/dialogue/ConversationManager.h"

#include "engine/core/Log.h"
#include "engine/core/TextTrim.h"
#include "services/audio/AudioManager.h"
#include "tutorial/dialogue/DialogueFormatError.h"
#include "tutorial/dialogue/DialogueParser.h"
#include "tutorial/dialogue/DialogueSystem.h"
#include "tutorial/dialogue/TextArchitect.h"

namespace DIALOGUE {

ConversationManager::ConversationManager(TextArchitect* architect) : architect(architect) {
    if (DialogueSystem* system = dialogueSystem()) {
        system->onUserPrompt_Next.Add(system->Lifetime(), [this] { OnUserPrompt_Next(); });
    }
}

DialogueSystem* ConversationManager::dialogueSystem() const {
    return DialogueSystem::Instance();
}

bool ConversationManager::isRunningBlockText() const {
    return architect && architect->isBuilding();
}

engine::RoutineId ConversationManager::StartConversation(std::vector<std::string> conversation) {
    // Stopped first because process holds a single id; overwriting it would lose the means to stop
    // the earlier routine. This happens even when there is no system and 0 is returned.
    StopConversation();
    DialogueSystem* system = dialogueSystem();
    if (!system) return 0;
    process = system->StartCoroutine(RunningConversation(std::move(conversation)));
    return *process;
}

void ConversationManager::StopConversation() {
    if (!isRunning()) return;
    if (DialogueSystem* system = dialogueSystem()) system->StopCoroutine(*process);
    // Cleared even when the system is gone, so isRunning turns false either way.
    process.reset();
    if (AudioManager* audio = AudioManager::Instance()) audio->StopDialogueSound();
}

engine::Routine ConversationManager::RunningConversation(std::vector<std::string> conversation) {
    for (const std::string& raw : conversation) {
        if (engine::TextTrim::IsBlank(raw)) continue;
        std::optional<DIALOGUE_LINE> line;
        try {
            line.emplace(DialogueParser::Parse(raw));
        } catch (const DialogueFormatError& error) {
            // The rest of the conversation is not shown; what was shown stays.
            engine::Log::Error(std::string("Dialogue line could not be read: ") + error.what());
            co_return;
        }
        if (line->hasDialogue()) co_await BuildLineSegments(*line->dialogueData);
        // Gives each parsed line at least one frame, even one without dialogue; blank lines are
        // skipped without waiting.
        co_await engine::NextFrame{};
    }
}

// Signal delays and kinds do not change the timing: each segment follows as
// soon as the one before it is fully shown.
engine::Routine ConversationManager::BuildLineSegments(DL_DIALOGUE_DATA line) {
    // Cleared however the line ends, a stopped conversation included.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{segmentsToCome_};
    for (size_t i = 0; i < line.segments.size(); ++i) {
        // With three segments this is true, true, then false while the last one builds.
        segmentsToCome_ = i + 1 < line.segments.size();
        co_await BuildDialogue(line.segments[i].dialogue, line.segments[i].appendText());
    }
}

engine::Routine ConversationManager::BuildDialogue(std::string dialogue, bool append) {
    if (append) {
        architect->Append(dialogue);
    } else {
        architect->Build(dialogue);
    }
    while (architect->isBuilding()) {
        // The flag holds one prompt, so several between two checks count as one. If hurryUp is
        // already set when the segment starts, its first prompt completes it at once.
        if (userPrompt) {
            if (!architect->hurryUp) {
                architect->hurryUp = true;
            } else {
                architect->ForceComplete();
            }
            userPrompt = false;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace DIALOGUE
