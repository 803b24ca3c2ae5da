/*
 * Produces random integers and floating-point numbers from four 64-bit state words guarded by a
 * mutex. Seeding fills the words, NextLocked advances them, and the public draws shape its 64-bit
 * output into the range asked for. The mutex is not recursive: methods ending in Locked expect it
 * held, and a method that holds it must not call a public draw.
 */
#include "engine/core/RandomStream.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

// Advances x and returns a scrambled copy, so repeated calls spread one seed, even 0, over the
// four state words.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

RandomStream::RandomStream() {
    SeedFromDevice();
}

RandomStream::RandomStream(uint64_t seed) {
    SetSeed(seed);
}

void RandomStream::SetSeed(uint64_t seed) {
    std::lock_guard lock(mutex_);
    for (auto& word : state_) word = SplitMix(seed);
}

void RandomStream::SeedFromDevice() {
    std::random_device device;
    std::lock_guard lock(mutex_);
    for (auto& word : state_) word = (static_cast<uint64_t>(device()) << 32) ^ device();
    if (state_ == std::array<uint64_t, 4>{}) state_[0] = 1;  // the one state that never moves
}

uint64_t RandomStream::NextLocked() {
    // The result comes from the old state_[1], and the updates below feed on one another, so
    // changing their order would change the sequence for a seed.
    uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

// Lemire's multiply-and-reject: no modulo bias.
uint64_t RandomStream::BelowLocked(uint64_t bound) {
    unsigned __int128 m = static_cast<unsigned __int128>(NextLocked()) * bound;
    auto low = static_cast<uint64_t>(m);
    if (low < bound) {
        // This is 2^64 mod bound, the count of surplus low values to reject: 4 for a bound of 6.
        // It is below bound, so the outer test skips the costly division for most draws.
        uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            m = static_cast<unsigned __int128>(NextLocked()) * bound;
            low = static_cast<uint64_t>(m);
        }
    }
    return static_cast<uint64_t>(m >> 64);
}

uint64_t RandomStream::NextUInt64() {
    std::lock_guard lock(mutex_);
    return NextLocked();
}

int RandomStream::Next() {
    return Next(0, INT32_MAX);
}

int RandomStream::Next(int maxExclusive) {
    return Next(0, maxExclusive);
}

int RandomStream::Next(int minInclusive, int maxExclusive) {
    return Between(minInclusive, maxExclusive);
}

int RandomStream::Between(int64_t low, int64_t highExclusive) {
    // An empty range returns low without drawing, so the sequence does not move. The 64-bit bounds
    // hold spans wider than int, such as INT32_MIN to INT32_MAX.
    if (highExclusive <= low) return static_cast<int>(low);
    std::lock_guard lock(mutex_);
    return static_cast<int>(low + static_cast<int64_t>(BelowLocked(highExclusive - low)));
}

double RandomStream::NextDouble() {
    // Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53
    // and rounding cannot reach 1.
    return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53;
}

float RandomStream::Value() {
    // 24 random bits over 2^24 - 1 steps reach both 0 and 1 exactly.
    return static_cast<float>(NextUInt64() >> 40) / 16777215.0f;
}

int RandomStream::Range(int minInclusive, int maxExclusive) {
    if (minInclusive <= maxExclusive) return Between(minInclusive, maxExclusive);
    // Shifts both ends up by one to turn (max, min] into a half-open range: Range(5, 2) draws from
    // [3, 6), giving 3, 4 or 5. Widening first keeps INT32_MAX + 1 from overflowing.
    return Between(static_cast<int64_t>(maxExclusive) + 1, static_cast<int64_t>(minInclusive) + 1);
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
    float low = std::min(minInclusive, maxInclusive);
    float high = std::max(minInclusive, maxInclusive);
    float value = minInclusive + (maxInclusive - minInclusive) * Value();
    // Rounding in the line above can land just past an end, so the value is clamped.
    return std::clamp(value, low, high);
}

}  // namespace engine
