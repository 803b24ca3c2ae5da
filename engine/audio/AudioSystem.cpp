/*
 * Holds one process-wide set of tracked sources, built on first use, whose callback steps a source
 * by the frame's unscaled time.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameSteppedSet.h"

namespace engine {

namespace {
FrameSteppedSet<AudioSource>& Sources() {
    static FrameSteppedSet<AudioSource> set(
        [](AudioSource& s) { s.Step(Time::unscaledDeltaTime); });
    return set;
}
}  // namespace

void AudioSystem::Track(AudioSource* source) {
    Sources().Track(source);
}

void AudioSystem::StepAll() {
    Sources().StepAll();
}

}  // namespace engine
