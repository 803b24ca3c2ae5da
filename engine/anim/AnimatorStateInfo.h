#pragma once
// What an animator reports about the state it is in: which state, how far
// through it (1 = one full pass; keeps growing past 1), and its length.

#include <string>
#include <string_view>

#include "engine/anim/StateHash.h"

namespace engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;  // "Base Layer." + name
    int tagHash = 0;
    float normalizedTime = 0;
    float length = 0;  // seconds for one pass at the state's speed
    float speed = 1;
    bool loop = false;

    // True for the state's own name or its full path.
    bool IsName(std::string_view name) const {
        int hash = StateHash(name);
        return shortNameHash != 0 && (hash == shortNameHash || hash == fullPathHash);
    }
    bool IsTag(std::string_view tag) const { return tagHash != 0 && StateHash(tag) == tagHash; }
};

// The clip a state plays, as reported for the current state.
struct AnimationClipInfo {
    std::string name;
    float length = 0;
};

struct AnimatorClipInfo {
    AnimationClipInfo clip;
    float weight = 1;
};

}  // namespace engine
