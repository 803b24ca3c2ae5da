#pragma once
// One stream of pseudo-random numbers (xoshiro256**), the same sequence for a
// seed on every platform. Safe to share between threads.

#include <array>
#include <cstdint>
#include <mutex>

namespace engine {

class RandomStream {
public:
    RandomStream();  // seeded from the system's random device
    explicit RandomStream(uint64_t seed);

    void SetSeed(uint64_t seed);
    void SeedFromDevice();

    uint64_t NextUInt64();
    int Next();                                    // [0, 2^31 - 1)
    int Next(int maxExclusive);                    // [0, max); 0 when max <= 0
    int Next(int minInclusive, int maxExclusive);  // [min, max); min when max <= min
    double NextDouble();                           // [0, 1)
    float Value();                                 // [0, 1], both ends included
    // [min, max); with min > max the range runs (max, min]; min when equal.
    int Range(int minInclusive, int maxExclusive);
    // [min, max], both ends included, in either order.
    float Range(float minInclusive, float maxInclusive);

private:
    int Between(int64_t low, int64_t highExclusive);
    uint64_t NextLocked();
    uint64_t BelowLocked(uint64_t bound);  // uniform in [0, bound), bound > 0

    std::mutex mutex_;
    std::array<uint64_t, 4> state_{};
};

}  // namespace engine
