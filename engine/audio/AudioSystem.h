#pragma once
// Steps every live audio source once a frame; the Application calls StepAll at its
// place in the frame.

namespace engine {

class AudioSource;

class AudioSystem {
public:
    static void Track(AudioSource* source);
    static void StepAll();
};

}  // namespace engine
