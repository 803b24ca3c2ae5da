#pragma once
// The ears of the game: one master volume and one pause switch for every
// source. Both go back to 1 and false in every run. (A listener component
// may also sit on the camera; it carries nothing of its own.)

#include "engine/scene/Component.h"

namespace engine {

class AudioListener : public Component {
    ENGINE_COMPONENT("engine.AudioListener")

public:
    static float volume;  // 0..1, applied at the next audio step
    static bool pause;    // freezes every source that does not ignore it
};

}  // namespace engine
