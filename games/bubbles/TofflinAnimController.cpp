/*
 * Drives the mascot's animator from two events: the one from AwakeManager says whether to sleep,
 * the one from the gift bar sets off the happy animation. isSleeping keeps the last wish, so
 * SetMoodTofflin can apply it to an animator that is put in later.
 */
#include "games/bubbles/TofflinAnimController.h"

#include "engine/anim/AnimatorStateInfo.h"
#include "games/bubbles/AwakeManager.h"
#include "games/bubbles/ProgressBarRecompenza.h"

void TofflinAnimController::Awake() {
    if (AwakeManager* awake = subjectToObserve.get())
        sleepListener_ =
            awake->ThingHappened.Add(Lifetime(), [this](bool s) { PutToSleepToff(s); });
    if (ProgressBarRecompenza* bar = subjectToObserveToPutHappy.get())
        bar->ThingHappened.Add(Lifetime(), [this] { TouchingTofflin(); });
}

void TofflinAnimController::OnDestroy() {
    if (AwakeManager* awake = subjectToObserve.get()) awake->ThingHappened.Remove(sleepListener_);
}

void TofflinAnimController::PutToSleepToff(bool putToSleep) {
    isSleeping = putToSleep;
    if (engine::Animator* anim = tofflinAnimator.get()) {
        anim->ResetTrigger("isSleeping");
        anim->SetBool("isSleeping", putToSleep);
    }
}

void TofflinAnimController::SetMoodTofflin() {
    engine::Animator* anim = tofflinAnimator.get();
    if (!anim) return;
    // The state playing on layer 0 is compared with the wish, so an animator that already agrees
    // is left alone and a newly swapped one is brought into line.
    bool asleep = anim->GetCurrentAnimatorStateInfo(0).IsName(sleeping);
    if (asleep != isSleeping) PutToSleepToff(isSleeping);
}

void TofflinAnimController::TouchingTofflin() {
    if (engine::Animator* anim = tofflinAnimator.get()) anim->SetTrigger("IsHappy");
}
