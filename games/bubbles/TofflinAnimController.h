#pragma once
// The mascot's mood: asleep while the world rests, happy at each gift.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class AwakeManager;
class ProgressBarRecompenza;

class TofflinAnimController : public engine::Component {
    ENGINE_COMPONENT("TofflinAnimController")
public:
    engine::Ref<engine::Animator> tofflinAnimator;
    engine::Ref<AwakeManager> subjectToObserve;                     // set by the scene
    engine::Ref<ProgressBarRecompenza> subjectToObserveToPutHappy;  // set by the scene
    std::string iddle = "TofflinIddle";
    std::string sleeping = "TofflinSleeping";
    bool isSleeping = false;

    engine::Animator* TofflinAnimator() const { return tofflinAnimator.get(); }
    void TofflinAnimator(engine::Animator* animator) { tofflinAnimator = animator; }
    void PutToSleepToff(bool putToSleep);
    void SetMoodTofflin();
    void TouchingTofflin();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ListenerId sleepListener_ = 0;
};
