#include "engine/audio/AudioListener.h"

#include "engine/core/StaticReset.h"

namespace engine {

float AudioListener::volume = 1;
bool AudioListener::pause = false;

namespace {
// Registered at start-up: the game may set these before touching anything else of audio.
const bool kReset = RegisterStaticReset([] {
    AudioListener::volume = 1;
    AudioListener::pause = false;
});
}  // namespace

}  // namespace engine
