/*
 * Plays voices on SDL_mixer channels. Start decodes the clip if needed, takes an idle channel and
 * records the pairing both ways: owners_ from channel to voice, channels_ from voice to channel. A
 * voice that plays to its end leaves its entries behind until Stop or until Start reuses the
 * channel, so the other calls go through ChannelOf, which accepts a channel when both records
 * agree. A voice that could not be played still gets an id, and later calls with it do nothing.
 */
#include "engine/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kStartChannels = 64;
constexpr int kMaxChannels = 256;

int MixerVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// Seconds of decoded sound in a chunk, at the device's format.
float ChunkSeconds(const Mix_Chunk* chunk) {
    // Uses the format the device really opened with. At 44100 Hz, 2 channels and 16 bits, a second
    // takes 176400 bytes, so a chunk of 88200 bytes lasts 0.5 s.
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
    int bytes = SDL_AUDIO_BITSIZE(format) / 8;
    if (bytes <= 0) return 0;
    return static_cast<float>(chunk->alen) / static_cast<float>(frequency * channels * bytes);
}
}  // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound device (") + SDL_GetError() + "); playing silently");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("No sound device (") + Mix_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerAudio> audio(new SdlMixerAudio());
    // Sized by the count the mixer returns, so that each channel has an entry. 0 means no owner,
    // which works because ids start at 1.
    audio->owners_.assign(Mix_AllocateChannels(kStartChannels), 0);
    Log::Info(std::string("Sound device open (") + SDL_GetCurrentAudioDriver() + ")");
    return audio;
}

void SdlMixerAudio::Prepare(AudioClip& clip) {
    if (clip.deviceData() || clip.file().empty()) return;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.file().string().c_str());
    if (!chunk) {
        Log::Warning("Could not decode " + clip.file().string() + ": " + Mix_GetError());
        return;
    }
    if (clip.length() <= 0) clip.SetLength(ChunkSeconds(chunk));
    // The clip now owns the chunk through an untyped pointer, so the deleter has to cast it back
    // to free it.
    clip.SetDeviceData(
        std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); }));
}

int SdlMixerAudio::FreeChannel() {
    for (int c = 0; c < static_cast<int>(owners_.size()); ++c)
        if (!Mix_Playing(c)) return c;
    if (static_cast<int>(owners_.size()) >= kMaxChannels) return -1;
    int before = static_cast<int>(owners_.size());
    // Doubles 64 to 128 to 256. The first new channel has the old count as its index.
    owners_.resize(Mix_AllocateChannels(before * 2), 0);
    return static_cast<int>(owners_.size()) > before ? before : -1;
}

VoiceId SdlMixerAudio::Start(const AudioVoiceStart& start) {
    VoiceId id = nextId_++;
    if (!start.clip) return id;
    Prepare(*start.clip);
    auto* chunk = static_cast<Mix_Chunk*>(start.clip->deviceData().get());
    if (!chunk) return id;
    int channel = FreeChannel();
    if (channel < 0) {
        Log::Warning("Every sound channel is busy; " + start.clip->name() + " not heard");
        return id;
    }
    // A channel keeps the volume of its last voice, so the gain is set before the sound starts.
    Mix_Volume(channel, MixerVolume(start.gain));
    if (Mix_PlayChannel(channel, chunk, start.loop ? -1 : 0) < 0) return id;
    // The last voice here ended without Stop; its entry would otherwise stay in channels_.
    if (VoiceId previous = owners_[channel]) channels_.erase(previous);
    owners_[channel] = id;
    channels_[id] = channel;
    return id;
}

int SdlMixerAudio::ChannelOf(VoiceId voice) const {
    auto it = channels_.find(voice);
    if (it == channels_.end() || owners_[it->second] != voice) return -1;
    return it->second;
}

void SdlMixerAudio::Stop(VoiceId voice) {
    int channel = ChannelOf(voice);
    channels_.erase(voice);
    if (channel < 0) return;
    owners_[channel] = 0;
    Mix_HaltChannel(channel);
}

void SdlMixerAudio::SetPaused(VoiceId voice, bool paused) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

void SdlMixerAudio::SetGain(VoiceId voice, float gain) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(gain));
}

}  // namespace engine
