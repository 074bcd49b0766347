#pragma once
#include <array>
#include <cstdint>

#include "core/form_digi_state.h"
#include "core/random_source.h"

// The reach action drawn for a spin whose centre flag is set: n is the whole
// part of r x denominator, and the action is the first whose bound n is below.
struct ReachActionOdds {
    int denominator;
    std::array<int, 6> below; // actions 0..5
};
// A jackpot never gets action 4 (its bound equals action 3's).
inline constexpr ReachActionOdds kJackpotReachOdds{10, {{1, 3, 5, 7, 7, 10}}};
inline constexpr ReachActionOdds kMissReachOdds{560, {{227, 424, 452, 473, 548, 560}}};

int16_t drawReachAction(bool jackpot, RandomSource& random);

// Sets teisicount1..5, kekkacount, owaricount and reachaction; draws the
// reach action (one value) when the centre flag is set.
void setStopSchedule(LayoutValues& out, int16_t kakuhenflag, int16_t egarabangou,
                     bool centreFlag, bool jackpot, RandomSource& random);
