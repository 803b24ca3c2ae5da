/*
 * Chooses where sounds go: to the sound device once EnableDevice has opened it, otherwise to the
 * silent back end. The choice is one process-wide pointer in which null means silent, so Current
 * has a back end to return before any set-up.
 */
#include "engine/audio/AudioBackend.h"

#include <cstdlib>
#include <string_view>

#include "engine/audio/SdlMixerAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// The device outlives runs: it is opened at most once per process.
struct Backends {
    std::unique_ptr<SdlMixerAudio> device;
    bool deviceTried = false;
    // Not owned: points at the device held above, or is null.
    AudioBackend* current = nullptr;
};

Backends& State() {
    static Backends backends;
    return backends;
}

bool SilentByEnvironment() {
    const char* value = std::getenv("TOFFLINS_AUDIO");
    return value && std::string_view(value) == "silent";
}
}  // namespace

AudioBackend& AudioBackend::Current() {
    Backends& b = State();
    return b.current ? *b.current : SilentAudio::Instance();
}

bool AudioBackend::EnableDevice() {
    Backends& b = State();
    if (SilentByEnvironment()) {
        Log::Info("Sound is silent (TOFFLINS_AUDIO=silent)");
        return false;
    }
    // A failed open counts as tried too, so later calls return false without another attempt.
    if (!b.deviceTried) {
        b.deviceTried = true;
        b.device = SdlMixerAudio::Open();
    }
    if (b.device) b.current = b.device.get();
    return b.device != nullptr;
}

void AudioBackend::UseSilent() {
    // The device stays open, so a later EnableDevice can switch back to it without reopening.
    State().current = nullptr;
}

const std::vector<AudioPlayRecord>& AudioBackend::Recorded() {
    return SilentAudio::Instance().Recorded();
}

}  // namespace engine
