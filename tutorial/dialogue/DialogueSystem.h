#pragma once
// The scene's dialogue engine: the dialogue box, the conversation runner and
// the text architect that reveals the lines. One per scene.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneInstance.h"
#include "tutorial/dialogue/ConversationManager.h"
#include "tutorial/dialogue/DialogueContainer.h"
#include "tutorial/dialogue/DialogueSystemConfigurationSO.h"
#include "tutorial/dialogue/TextArchitect.h"

namespace DIALOGUE {

using DialogueSystemEvent = engine::Event<>;

class DialogueSystem : public engine::Component {
    ENGINE_COMPONENT("DIALOGUE.DialogueSystem")
public:
    // The live instance; a destroyed one reads as none.
    static DialogueSystem* Instance() { return Registration::Get(); }

    DialogueSystemConfigurationSO _config;
    DialogueContainer dialogueContainer;
    std::unique_ptr<TextArchitect> architect;
    std::unique_ptr<ConversationManager> conversationManager;
    DialogueSystemEvent onUserPrompt_Next;
    DialogueSystemEvent onClear;
    bool _initialized = false;

    const DialogueSystemConfigurationSO& config() const { return _config; }
    DialogueContainer& DialogueContainerRef() { return dialogueContainer; }
    // A text is being revealed (not whether the conversation routine runs).
    bool isRunningConversation() const { return architect && architect->isBuilding(); }
    // A line is being said: revealed, or resting between two of its segments.
    bool isSayingLine() const {
        return isRunningConversation() ||
               (conversationManager && conversationManager->hasSegmentsToCome());
    }

    engine::RoutineId Say(const std::string& text);
    engine::RoutineId Say(const std::string& speaker, const std::string& text);
    engine::RoutineId Say(std::vector<std::string> conversation);
    void StopSaying();

    // Bound to a control of the scene: hurries, then completes, the reveal.
    void OnUserPrompt_Next();
    void OnSystemPrompt_Clear();

    void Initialize();

protected:
    using Registration = engine::SceneInstance<DialogueSystem, engine::Wins::First>;
    void Awake() override;
};

}  // namespace DIALOGUE
