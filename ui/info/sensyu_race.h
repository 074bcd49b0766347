#pragma once
#include <array>
#include <cstdint>

class RandomSource;

// The four racing cyclists of the author's-programs window. Their Left
// places are real pixels: the fraction of a step carries over to the next.
struct SensyuRace {
    static constexpr int kCount = 4;
    std::array<float, kCount> left{};

    // Lane of cyclist i, fixed: 296, 288, 280, 272.
    static int16_t laneTop(int i) { return static_cast<int16_t>(296 - 8 * i); }
};

// The places at load: 296, 264, 232, 200.
void Sensyu_Start(SensyuRace& race);

// One tick of the window's timer: the clock is mixed in, then each cyclist
// in turn rides left by 200 * r / TwipsX pixels (r drawn for it); one that
// falls below 100 / TwipsX re-enters at 4440 / TwipsX.
void Sensyu_Tick(SensyuRace& race, RandomSource& random, double clockReading, int16_t twipsX);
