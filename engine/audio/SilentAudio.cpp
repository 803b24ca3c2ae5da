/*
 * Stands in for a device with two lists: recorded_ gains an entry at each Start and keeps it after
 * Stop, while voices_ holds a voice from Start until Stop. No voice ends by itself here, even one
 * that does not loop, so the caller has to stop it.
 */
#include "engine/audio/SilentAudio.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

namespace engine {

SilentAudio& SilentAudio::Instance() {
    static SilentAudio instance;
    // A static initialiser runs once, so the reset is registered on the first call and not again.
    static bool reset = RegisterStaticReset([] { instance.Reset(); });
    (void)reset;
    return instance;
}

void SilentAudio::Reset() {
    // nextId_ keeps counting, so an id held from before the reset cannot match a later voice.
    recorded_.clear();
    voices_.clear();
}

VoiceId SilentAudio::Start(const AudioVoiceStart& start) {
    std::string clip = start.clip ? start.clip->name() : std::string();
    recorded_.push_back({clip, start.source, start.volume, start.gain, start.pitch, start.loop,
                         start.oneShot, Time::unscaledTime, Time::frameCount});
    VoiceId id = nextId_++;
    voices_.push_back({id, clip, start.source, start.gain, start.loop, false});
    return id;
}

void SilentAudio::Stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const SilentVoice& v) { return v.id == voice; });
}

void SilentAudio::SetPaused(VoiceId voice, bool paused) {
    if (SilentVoice* v = Find(voice)) v->paused = paused;
}

void SilentAudio::SetGain(VoiceId voice, float gain) {
    if (SilentVoice* v = Find(voice)) v->gain = gain;
}

SilentVoice* SilentAudio::Find(VoiceId voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [voice](const SilentVoice& v) { return v.id == voice; });
    // Points into voices_, so it must not be kept across a Start or Stop.
    return it == voices_.end() ? nullptr : &*it;
}

const SilentVoice* SilentAudio::FindVoice(VoiceId voice) const {
    return const_cast<SilentAudio*>(this)->Find(voice);
}

}  // namespace engine
