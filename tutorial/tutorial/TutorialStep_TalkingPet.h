#pragma once
// The mascot says the step's text (with a picture, when the step has one);
// a release on the manager completes the step once its first half second
// has passed.

#include "engine/ui/Sprite.h"
#include "tutorial/tutorial/TutorialStep.h"

namespace TUTORIAL {

class TalkingPetController;

class TutorialStep_TalkingPet : public TutorialStep {
public:
    TutorialStep_TalkingPet(int index, engine::ui::SpritePtr picture = nullptr);

    engine::Ref<TalkingPetController> talkingPet;
    float TimeDelay = 0.5f;
    bool canProgress = false;
    engine::ui::SpritePtr sp;
    bool HasImage = false;

    void StartStep() override;
    void FinishStep() override;
    void HandleTouch(const std::string& touchedName) override;

private:
    engine::Routine Talking(std::shared_ptr<TutorialStep> self);
};

}  // namespace TUTORIAL
