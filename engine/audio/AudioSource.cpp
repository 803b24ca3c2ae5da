/*
 * Plays a main clip and overlapping one-shots, each as a voice started on the current back end but
 * timed here. Step advances the voices by the frame time and ends those that have run past their
 * clip, so what counts as playing does not depend on the back end. Volume, mute and pause changes
 * reach the back end through Sync, which compares them with what each voice was last given.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSource::Awake() {
    AudioSystem::Track(this);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again does not interrupt it. A different clip ends the main voice
    // only; one-shots hold their own clip and play on.
    if (clip == clip_) return;
    if (main_) {
        EndVoice(*main_);
        main_.reset();
    }
    clip_ = std::move(clip);
}

// ---- playing ----

void AudioSource::Play() {
    // On a paused main voice, Play resumes from the held position instead of starting over.
    if (paused_ && main_) {
        UnPause();
        return;
    }
    if (!clip_) return;
    if (main_) EndVoice(*main_);
    paused_ = false;
    main_ = StartVoice(clip_, 1, false);
    // Clearing paused_ also frees one-shots that were paused with the source.
    for (Voice& v : oneShots_) Sync(v);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Log::Warning(Describe() + ": PlayOneShot without a clip");
        return;
    }
    oneShots_.push_back(StartVoice(clip, volumeScale, true));
}

void AudioSource::Stop() {
    if (main_) EndVoice(*main_);
    main_.reset();
    for (const Voice& v : oneShots_) EndVoice(v);
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    // With nothing playing, paused_ must stay false, or it would freeze the next one-shot.
    if (!main_ && oneShots_.empty()) return;
    paused_ = true;
    if (main_) Sync(*main_);
    for (Voice& v : oneShots_) Sync(v);
}

void AudioSource::UnPause() {
    paused_ = false;
    if (main_) Sync(*main_);
    for (Voice& v : oneShots_) Sync(v);
}

// AudioListener::pause is not looked at, so a source frozen by it still counts as playing.
bool AudioSource::isPlaying() const {
    return !paused_ && (main_ || !oneShots_.empty());
}

float AudioSource::time() const {
    return main_ ? static_cast<float>(main_->position) : 0.f;
}

// ---- voices ----

AudioSource::Voice AudioSource::StartVoice(const std::shared_ptr<AudioClip>& clip, float scale,
                                           bool oneShot) {
    Voice v;
    v.clip = clip;
    v.scale = scale;
    v.oneShot = oneShot;
    v.startFrame = Time::frameCount;
    v.gain = Gain(v);
    AudioVoiceStart start{clip,   name(), std::clamp(volume, 0.f, 1.f) * scale,
                          v.gain, pitch,  !oneShot && loop,
                          oneShot};
    v.id = AudioBackend::Current().Start(start);
    // Mirrors what the back end was told, and it has not been told to pause. If the source is
    // frozen, the next Sync sends the pause.
    v.paused = false;
    return v;
}

void AudioSource::EndVoice(const Voice& voice) {
    AudioBackend::Current().Stop(voice.id);
}

float AudioSource::Gain(const Voice& voice) const {
    if (mute) return 0;
    float listener = ignoreListenerVolume ? 1.f : std::clamp(AudioListener::volume, 0.f, 1.f);
    // The scale is only kept from going below 0, so it can raise the gain: volume 0.4, scale 2 and
    // listener 0.5 give 0.4.
    return std::clamp(volume, 0.f, 1.f) * std::max(voice.scale, 0.f) * listener;
}

bool AudioSource::Frozen() const {
    return paused_ || (AudioListener::pause && !ignoreListenerPause);
}

void AudioSource::Sync(Voice& voice) {
    float gain = Gain(voice);
    if (gain != voice.gain) {
        voice.gain = gain;
        AudioBackend::Current().SetGain(voice.id, gain);
    }
    bool paused = Frozen();
    if (paused != voice.paused) {
        voice.paused = paused;
        AudioBackend::Current().SetPaused(voice.id, paused);
    }
}

// Returns false once the voice has run out; Step then ends and removes it.
bool AudioSource::Advance(Voice& voice, double deltaTime) {
    Sync(voice);
    // The frame in which a voice starts is not counted, as its delta covers time before the start.
    if (voice.paused || voice.startFrame == Time::frameCount) return true;
    // At pitch 2, half a second moves the position by one second. A negative pitch moves it
    // forward as well.
    voice.position += deltaTime * std::abs(pitch);
    double length = voice.clip->length();
    bool loops = !voice.oneShot && loop;
    if (loops) {
        // Keeps the overshoot: 2.3 s into a 2 s clip becomes 0.3 s. A length of 0 is left out
        // because fmod by 0 gives NaN; such a voice loops until it is stopped.
        if (length > 0) voice.position = std::fmod(voice.position, length);
        return true;
    }
    return voice.position < length;
}

void AudioSource::Step(double deltaTime) {
    if (main_ && !Advance(*main_, deltaTime)) {
        EndVoice(*main_);
        main_.reset();
    }
    for (auto it = oneShots_.begin(); it != oneShots_.end();) {
        if (Advance(*it, deltaTime)) {
            ++it;
        } else {
            EndVoice(*it);
            // erase returns the next element, so the iterator is not advanced here.
            it = oneShots_.erase(it);
        }
    }
}

}  // namespace engine
