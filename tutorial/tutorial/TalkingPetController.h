#pragma once
// The talking mascot: its panel, the dialogue system it speaks through and
// its talking animation, stopped once the line is fully revealed.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/core/Singleton.h"
#include "tutorial/dialogue/DialogueSystem.h"

namespace TUTORIAL {

class TalkingPetController : public Quorlin::VarnoxFramework::Singleton<TalkingPetController> {
    ENGINE_COMPONENT("TUTORIAL.TalkingPetController")
public:
    engine::Ref<engine::GameObject> talkingPetPanel;
    engine::Ref<DIALOGUE::DialogueSystem> dialogueSystem;
    engine::Ref<engine::Animator> talkingAnimation;

    void Talk(const std::string& text);
    void StopTalking();
    void ActiveTalkingPet();
    void DesactiveTalkingPet();

private:
    engine::Routine WatchTalking();
};

}  // namespace TUTORIAL
