/*
 * Sets the ticks at which each strip stops, the result shows and the spin ends. It starts from a
 * default spacing, then adjusts it for the probability-change mode, for a reach decided off the
 * centre, and for the centre flag, in that order. Later steps overwrite earlier ones. A reach
 * action is drawn only when the centre flag is set.
 */
#include "sim/egara_schedule.h"

#include "sim/egara_layout.h"

int16_t drawReachAction(bool jackpot, RandomSource& random) {
    const ReachActionOdds& odds = jackpot ? kJackpotReachOdds : kMissReachOdds;
    // For a miss, n = 300 is not below 227 but is below 424, giving action 1. The jackpot bounds
    // repeat 7, so no jackpot n lands on action 4.
    const int n = drawBelow(random, odds.denominator);
    for (int16_t action = 0; action < 6; ++action)
        if (n < odds.below[action]) return action;
    return 5;
}

void setStopSchedule(LayoutValues& out, int16_t kakuhenflag, int16_t egarabangou,
                     bool centreFlag, bool jackpot, RandomSource& random) {
    const bool plain = egarabangou > 29;
    out.reachaction = 0;
    out.teisicount1 = 100;
    out.teisicount2 = out.teisicount1 + 25;
    out.teisicount3 = out.teisicount2 + 25;
    out.teisicount4 = out.teisicount3 + 2;
    out.teisicount5 = out.teisicount4 + 25;
    // Default schedule: strips stop at 100, 125, 150, 152 and 177, the result shows at 202, and
    // the spin ends at 204.
    out.kekkacount = out.teisicount5 + 25;
    out.owaricount = out.kekkacount + 2;

    if (kakuhenflag == 1) {
        out.teisicount1 = 50;
        out.teisicount2 = out.teisicount1 + 2;
        // Only a plain spin hurries all the way; a reach keeps its later stops.
        if (plain) {
            out.teisicount3 = out.teisicount2 + 2;
            out.teisicount4 = out.teisicount3 + 2;
            out.teisicount5 = out.teisicount4 + 2;
            out.kekkacount = out.teisicount5 + 50;
        }
    }
    if (!centreFlag && !plain) {
        // Strip 6 or 7 decides the reach: strip 6 is held back.
        out.teisicount3 = out.teisicount2 + 100;
        out.teisicount4 = out.teisicount3 + 2;
        out.teisicount5 = out.teisicount4 + 25;
        out.kekkacount = out.teisicount5 + 25;
    }
    if (centreFlag) {
        out.reachaction = drawReachAction(jackpot, random);
        out.teisicount5 = out.teisicount4 + (out.reachaction == 0 ? 50 : 200);
        out.kekkacount = out.teisicount5 + 50;
    }
    // A jackpot holds the result 100 ticks before the spin ends; a miss ends 2 ticks after the
    // result.
    out.owaricount = out.kekkacount + (jackpot ? 100 : 2);
}
