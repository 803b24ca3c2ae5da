/*
 * Forwards the static calls to one RandomStream, which holds the state and does the locking.
 */
#include "engine/core/Random.h"

namespace engine {

RandomStream& Random::Shared() {
    // Built and seeded on the first call, once even when threads race, so static initialisers may
    // draw from it too.
    static RandomStream stream;
    return stream;
}

void Random::SetSeed(uint64_t seed) {
    Shared().SetSeed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    return Shared().Range(minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return Shared().Range(minInclusive, maxInclusive);
}

float Random::Value() {
    return Shared().Value();
}

double Random::NextDouble() {
    return Shared().NextDouble();
}

uint64_t Random::NextUInt64() {
    return Shared().NextUInt64();
}

}  // namespace engine
