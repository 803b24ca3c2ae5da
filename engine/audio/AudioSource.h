#pragma once
// Plays clips on its object. One main voice (clip, Play, Pause, Stop) plus
// any number of one-shots that overlap it. Each voice runs on its own clock
// of unscaled time times pitch, advanced by the audio step once a frame from
// the frame after it started: isPlaying turns false on the step where a
// voice that does not loop reaches its clip's length.
//
// Play after Pause resumes; Play otherwise starts the clip over. Disabling
// the source stops it; enabling it with playOnAwake plays its clip. Volume,
// mute, pitch and loop may be changed at any time; the back end hears the
// change at the next audio step.

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
    ENGINE_COMPONENT("engine.AudioSource")

public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Another clip stops the main voice.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float volume = 1;  // 0..1
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;

    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();

    bool isPlaying() const;
    // Seconds into the main voice's clip.
    float time() const;

    // The audio step: advances the voices and tells the back end what changed.
    void Step(double deltaTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<AudioClip> clip;
        double position = 0;
        float scale = 1;
        bool oneShot = false;
        long startFrame = 0;
        float gain = 0;
        bool paused = false;
    };

    Voice StartVoice(const std::shared_ptr<AudioClip>& clip, float scale, bool oneShot);
    void EndVoice(const Voice& voice);
    float Gain(const Voice& voice) const;
    bool Frozen() const;
    void Sync(Voice& voice);
    bool Advance(Voice& voice, double deltaTime);  // false once it has ended

    std::shared_ptr<AudioClip> clip_;
    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
};

}  // namespace engine
