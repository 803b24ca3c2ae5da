#pragma once
// Where sources send their sounds. Two back ends: the sound device through
// SDL_mixer, and a silent one that keeps a record of what played (the
// default; tests read it). The desktop program asks for the device with
// EnableDevice; it is tried once per process (SDL_AUDIODRIVER is honoured)
// and TOFFLINS_AUDIO=silent keeps the game silent regardless.
//
// Sources keep their own clock of each voice; the back end only sounds it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
struct AudioPlayRecord;

using VoiceId = std::uint64_t;

struct AudioVoiceStart {
    std::shared_ptr<AudioClip> clip;
    std::string source;  // the playing object's name
    float volume = 1;    // as the game asked: source volume times one-shot scale
    float gain = 1;      // as heard: after mute and the listener's volume
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // Makes the clip ready to sound (decodes it); a back end may do nothing.
    virtual void Prepare(AudioClip& /*clip*/) {}
    virtual VoiceId Start(const AudioVoiceStart& start) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;

    static AudioBackend& Current();
    // True when the sound device is (now) in use.
    static bool EnableDevice();
    static void UseSilent();
    // What the silent back end played in this run.
    static const std::vector<AudioPlayRecord>& Recorded();
};

}  // namespace engine
