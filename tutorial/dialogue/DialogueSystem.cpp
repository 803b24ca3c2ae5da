/*
 * Sets up the dialogue pieces and passes prompts on to their listeners. The Say overloads end in
 * the vector one, which starts a conversation. Awake destroys an instance whose claim fails before
 * it builds anything.
 */
#include "tutorial/dialogue/DialogueSystem.h"

#include "engine/scene/World.h"

namespace DIALOGUE {

void DialogueSystem::Awake() {
    if (!Registration::Claim(this)) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Initialize();
}

void DialogueSystem::Initialize() {
    if (_initialized) return;
    // The architect comes first because the conversation manager is given its raw pointer.
    architect = std::make_unique<TextArchitect>(dialogueContainer.dialogueText.get());
    conversationManager = std::make_unique<ConversationManager>(architect.get());
    _initialized = true;
}

engine::RoutineId DialogueSystem::Say(const std::string& text) {
    return Say(std::vector<std::string>{text});
}

engine::RoutineId DialogueSystem::Say(const std::string& speaker, const std::string& text) {
    // Builds the quoted form the parser splits: Ana and Hi become Ana"Hi".
    return Say(std::vector<std::string>{speaker + "\"" + text + "\""});
}

engine::RoutineId DialogueSystem::Say(std::vector<std::string> conversation) {
    // Covers a call that arrives before Awake has run.
    if (!conversationManager) Initialize();
    return conversationManager->StartConversation(std::move(conversation));
}

void DialogueSystem::StopSaying() {
    if (conversationManager) conversationManager->StopConversation();
}

void DialogueSystem::OnUserPrompt_Next() {
    if (onUserPrompt_Next.HasListeners()) onUserPrompt_Next.Invoke();
}

void DialogueSystem::OnSystemPrompt_Clear() {
    if (onClear.HasListeners()) onClear.Invoke();
}

}  // namespace DIALOGUE
