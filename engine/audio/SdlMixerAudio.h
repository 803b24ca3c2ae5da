#pragma once
// The sound device through SDL_mixer: every voice on a mixer channel of its
// own (music too, so any number of sources sound at once). Pitch is not
// applied by the device.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlMixerAudio : public AudioBackend {
public:
    // None (logged) when no device opens.
    static std::unique_ptr<SdlMixerAudio> Open();

    const char* name() const override { return "SDL_mixer"; }
    void Prepare(AudioClip& clip) override;
    VoiceId Start(const AudioVoiceStart& start) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetGain(VoiceId voice, float gain) override;

private:
    SdlMixerAudio() = default;
    int ChannelOf(VoiceId voice) const;  // -1 once the channel went to another voice
    int FreeChannel();

    std::vector<VoiceId> owners_;  // voice on each mixer channel
    std::unordered_map<VoiceId, int> channels_;
    VoiceId nextId_ = 1;
};

}  // namespace engine
