#pragma once
// Steps every live audio source once a frame (Animation phase). The frame
// system is added to the running Application when its first source wakes.

namespace engine {

class AudioSource;

class AudioSystem {
public:
    static void Track(AudioSource* source);
    static void StepAll();
};

}  // namespace engine
