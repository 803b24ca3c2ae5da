#include "engine/audio/AudioSystem.h"

#include "engine/app/FrameSteppedSet.h"
#include "engine/app/Time.h"
#include "engine/audio/AudioSource.h"

namespace engine {

namespace {
FrameSteppedSet<AudioSource>& Sources() {
    static FrameSteppedSet<AudioSource> set(
        FramePhase::Animation, [](AudioSource& s) { s.Step(Time::unscaledDeltaTime); });
    return set;
}
}  // namespace

void AudioSystem::Track(AudioSource* source) { Sources().Track(source); }

void AudioSystem::StepAll() { Sources().StepAll(); }

}  // namespace engine
