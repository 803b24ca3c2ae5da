#pragma once
// The game's shared random numbers: one process-wide stream, seeded once from
// the random device; tests fix it with SetSeed. Callers wanting a sequence of
// their own (not disturbed by others' draws) keep a RandomStream.

#include <cstdint>

#include "engine/core/RandomStream.h"

namespace engine {

class Random {
public:
    static void SetSeed(uint64_t seed);
    // [min, max); with min > max the range runs (max, min]; min when equal.
    static int Range(int minInclusive, int maxExclusive);
    // [min, max], both ends included.
    static float Range(float minInclusive, float maxInclusive);
    static float Value();        // [0, 1], both ends included
    static double NextDouble();  // [0, 1)
    static uint64_t NextUInt64();
    static RandomStream& Shared();
};

}  // namespace engine
