#pragma once
// The back end with no device: nothing is heard, everything is written down.
// Its record and voices start empty in every run.

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioPlayRecord {
    std::string clip;
    std::string source;
    float volume = 1;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
    double time = 0;  // unscaled time of the frame it started in
    long frame = 0;
};

struct SilentVoice {
    VoiceId id = 0;
    std::string clip;
    std::string source;
    float gain = 1;
    bool loop = false;
    bool paused = false;
};

class SilentAudio : public AudioBackend {
public:
    static SilentAudio& Instance();

    const char* name() const override { return "silent"; }
    VoiceId Start(const AudioVoiceStart& start) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetGain(VoiceId voice, float gain) override;

    const std::vector<AudioPlayRecord>& Recorded() const { return recorded_; }
    void Clear() { recorded_.clear(); }
    // The voices sounding now (started and not yet stopped).
    const std::vector<SilentVoice>& Voices() const { return voices_; }
    const SilentVoice* FindVoice(VoiceId voice) const;

private:
    SilentVoice* Find(VoiceId voice);
    void Reset();

    std::vector<AudioPlayRecord> recorded_;
    std::vector<SilentVoice> voices_;
    VoiceId nextId_ = 1;
};

}  // namespace engine
