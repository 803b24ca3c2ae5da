/*
 * Lets the mascot speak instead of pointing at a control, so the step has no target and switches
 * the cursor off. StartStep shows the picture, if there is one, and starts a routine that sets
 * canProgress after a delay. From then on HandleTouch finishes the step and invokes the callbacks
 * itself.
 */
#include "tutorial/tutorial/TutorialStep_TalkingPet.h"

#include "tutorial/tutorial/TalkingPetController.h"
#include "tutorial/tutorial/TutorialCursor.h"
#include "tutorial/tutorial/TutorialImage.h"

namespace TUTORIAL {

TutorialStep_TalkingPet::TutorialStep_TalkingPet(int stepIndex, engine::ui::SpritePtr picture)
    : TutorialStep(nullptr, stepIndex), sp(std::move(picture)) {
    HasImage = sp != nullptr;
    talkingPet = TalkingPetController::Instance();
}

void TutorialStep_TalkingPet::StartStep() {
    if (cursor) cursor->DesactiveCursor();
    if (HasImage) {
        if (TutorialImage* image = TutorialImage::Instance()) image->ShowImage(sp);
    }
    if (engine::Component* host = RoutineHost()) host->StartCoroutine(Talking(shared_from_this()));
}

engine::Routine TutorialStep_TalkingPet::Talking(std::shared_ptr<TutorialStep> self) {
    if (talkingPet) talkingPet->Talk(text);
    co_await engine::WaitForSeconds(TimeDelay);
    canProgress = true;
}

void TutorialStep_TalkingPet::HandleTouch(const std::string&) {
    // With a TimeDelay of 0.5, a touch after 0.3 seconds is dropped.
    if (!canProgress) return;
    requiresTouch = false;
    if (talkingPet) talkingPet->StopTalking();
    // A callback may release the step's last owner, so this local reference holds the object until
    // Invoke returns.
    auto keepAlive = shared_from_this();
    FinishStep();
    OnCompletingStep.Invoke();
}

void TutorialStep_TalkingPet::FinishStep() {
    if (HasImage) {
        if (TutorialImage* image = TutorialImage::Instance()) image->HideImage();
    }
    if (talkingPet) talkingPet->DesactiveTalkingPet();
}

}  // namespace TUTORIAL
