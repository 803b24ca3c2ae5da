#pragma once
// Steps every live animator once a frame; the Application calls StepAll at its
// place in the frame.

namespace engine {

class Animator;

class AnimatorSystem {
public:
    static void Track(Animator* animator);
    // Advances each active animator by the frame's delta for its update mode.
    static void StepAll();
};

}  // namespace engine
