#include "tutorial/tutorial/TalkingPetController.h"

namespace TUTORIAL {

void TalkingPetController::Talk(const std::string& text) {
    ActiveTalkingPet();
    if (talkingAnimation) talkingAnimation->SetTrigger("IsTalking");
    StartCoroutine(WatchTalking());
    if (dialogueSystem) dialogueSystem->Say(text);
}

// Stops the talking animation once the whole line has been revealed (not in
// the instant between two of its segments).
engine::Routine TalkingPetController::WatchTalking() {
    co_await engine::WaitForSeconds(0.1);
    while (dialogueSystem && dialogueSystem->isSayingLine()) co_await engine::NextFrame{};
    StopTalking();
}

void TalkingPetController::StopTalking() {
    if (dialogueSystem) dialogueSystem->StopSaying();
    if (talkingAnimation) talkingAnimation->SetTrigger("StopTalking");
}

void TalkingPetController::ActiveTalkingPet() {
    if (talkingPetPanel) talkingPetPanel->SetActive(true);
}

void TalkingPetController::DesactiveTalkingPet() {
    if (talkingPetPanel) talkingPetPanel->SetActive(false);
}

}  // namespace TUTORIAL
