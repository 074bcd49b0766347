/*
 * Implements xoshiro128** over four 32-bit words, seeded through SplitMix64. Each clock mixing
 * XORs a hash of the reading into two words and steps once. next turns the top bits of a step into
 * a float, and clockReadingNow supplies the reading from the local wall clock.
 */
#include "core/random_source.h"

#include <chrono>
#include <cstring>
#include <ctime>

namespace {
// SplitMix64 step: the seed and each clock reading pass through it, so nearby inputs give
// unrelated words.
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
} // namespace

SeededRandom::SeededRandom(uint64_t seed) {
    uint64_t x = seed;
    for (int i = 0; i < 4; i += 2) {
        const uint64_t v = splitmix(x);
        s_[i] = static_cast<uint32_t>(v);
        s_[i + 1] = static_cast<uint32_t>(v >> 32);
    }
    // An all-zero state would make xoshiro return zero forever, so one bit is forced on.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t SeededRandom::step() {
    const uint32_t result = rotl(s_[1] * 5, 7) * 9;
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

void SeededRandom::mixClock(double clockReading) {
    uint64_t bits;
    std::memcpy(&bits, &clockReading, sizeof bits);
    // Folding into one word and stepping keeps the sequence going: the same
    // clock twice in a row still yields new values.
    const uint64_t h = splitmix(bits);
    s_[1] ^= static_cast<uint32_t>(h);
    s_[3] ^= static_cast<uint32_t>(h >> 32);
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
    step();
}

float SeededRandom::next() {
    // The top 24 bits scaled by 2^-24 land in [0, 1). Every 24-bit value is exact in a float, so
    // the result never rounds up to 1.
    return static_cast<float>(step() >> 8) * (1.0f / 16777216.0f);
}

double clockReadingNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const double frac =
        duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000 / 1e6;
    // Seconds since local midnight: 13:05:02.25 gives 47102.25.
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + frac;
}
