#pragma once
#include <cstdint>

// The source of uniform values in [0, 1). Each drawing handler first mixes
// the clock in; mixing never restarts the sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void mixClock(double clockReading) = 0;
    virtual float next() = 0;
};

// The program's own generator: xoshiro128** seeded once, the clock folded
// into its state at each mixing.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed);
    void mixClock(double clockReading) override;
    float next() override;

private:
    uint32_t s_[4];
    uint32_t step();
};

// Seconds since midnight with sub-second precision, as the handlers pass it
// to mixClock.
double clockReadingNow();
