#pragma once
// Steps every live animator once a frame, in the Animation phase. The frame
// system is added to the running Application when its first animator wakes.

namespace engine {

class Animator;

class AnimatorSystem {
public:
    static void Track(Animator* animator);
    // Advances each active animator by the frame's delta for its update mode.
    static void StepAll();
};

}  // namespace engine
